// What the category selector and the choosers of a device are given.
#include "app/TarnelAppDelegate_ipad.h"
#include "app/VelkinAppDelegate_iphone.h"

#include "edit/EditLogItemController.h"
#include "newitem/SelCategyController.h"
#include "newitem/SelCategyController_ipad.h"

// The callbacks stay empty here, and each device sets its own on the copy it gets: the phone
// newItemEditor, the tablet newItemEditor_ipad, showAddPane and mainControlPop.
NewItemContext DeviceAppDelegate::newItemContext()
{
    return NewItemContext{screens(), rootHooks(), {}, {}, {}, {}};
}

platform::ViewController* VelkinAppDelegate_iphone::selCategyController()
{
    NewItemContext context = newItemContext();
    context.newItemEditor = [this](const std::shared_ptr<Category_Plinvo>& category, SelCategoryDelegate* delegate) {
        return newItemEditor(category, delegate);
    };
    return new SelCategyController(context);
}

platform::ViewController* VelkinAppDelegate_iphone::newItemEditor(const std::shared_ptr<Category_Plinvo>& category,
                                                                 SelCategoryDelegate* delegate)
{
    auto* editor = new EditLogItemController(editContext());
    // A null item together with a category stands for a new item, so the editor starts in edit
    // mode.
    editor->setEditLogItem(nullptr);
    editor->setEditCategory(category);
    editor->setM_isEdit(true);
    editor->setM_isNeedFull(true);
    editor->setDelegate(delegate);
    return editor;
}

SelCategyScreen_ipad* TarnelAppDelegate_ipad::selCategyController()
{
    // The callbacks look up mainView() when they run, so they reach the current main screen even
    // after resetRootScreen() has replaced it.
    NewItemContext context = newItemContext();
    context.newItemEditor_ipad = [this](const std::shared_ptr<Category_Plinvo>& category) {
        return makeItemEditor(nullptr, category, true);
    };
    context.showAddPane = [this](EditLogItemScreen_ipad* editor) { mainView()->addEidtLogContor_stly(editor, false); };
    context.mainControlPop = [this] { mainView()->mainControlPop(); };
    auto* selector = new SelCategyController_ipad(context);
    // As a child of the main screen, the selector is deleted with it at the latest.
    selector->setParent(mainView());
    return selector;
}
