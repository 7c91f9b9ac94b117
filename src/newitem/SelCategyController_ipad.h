#pragma once

#include "browse/root/SelCategyScreen_ipad.h"
#include "categories/DoSaveCategoryDelegate.h"
#include "categories/EditCateController_ipad.h"
#include "newitem/NewItemContext.h"
#include "shared/SelCategoryDelegate_ipad.h"

#include <QPointer>

class SelCustmCateController_ipad;
class SelDefutCateController_ipad;

namespace platform {
class Button;
}

// The tablet category selector, first screen of the stack the main screen
// shows in its centre panel: its own header with the cancel button and the
// edit switch, and the category chooser or the custom-category list below.
// A pick puts a new-item editor in the right pane and closes the panel; the
// generic Website category opens the website-template chooser on the stack.
class SelCategyController_ipad : public SelCategyScreen_ipad,
                                 public SelCategoryDelegate_ipad,
                                 public DoSaveCategoryDelegate_ipad
{
    Q_OBJECT

public:
    explicit SelCategyController_ipad(const NewItemContext& context, QObject* parent = nullptr);

    bool isEditBtn() const { return m_isEditBtn; }
    QWidget* m_view() { view(); return m_content; }
    platform::Button* cancelBtn() { view(); return m_cancelBtn; }
    platform::Button* editBtn() { view(); return m_editBtn; }
    // The children, made on first use and kept.
    SelDefutCateController_ipad* defaultCateCtrol();
    SelCustmCateController_ipad* customCateCtrol();
    // The category editor pushed on the stack, while it is there.
    EditCateController_ipad* m_editCateControl() const { return m_editCateController; }

    void edit();
    void initRightNavitem();
    void back();
    void flashFram() override;

    void saveSelCategory(const std::shared_ptr<Category_Plinvo>& category) override;
    void pushViewController(platform::ViewController* screen) override;
    void saveEidtCategory(const std::shared_ptr<Category_Plinvo>& category) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    NewItemContext m_context;
    bool m_isEditBtn = false;
    QWidget* m_naviTittleView = nullptr;
    QWidget* m_content = nullptr;
    platform::Button* m_cancelBtn = nullptr;
    platform::Button* m_editBtn = nullptr;
    QPointer<SelDefutCateController_ipad> m_defaultCateCtrol;
    QPointer<SelCustmCateController_ipad> m_customCateCtrol;
    QPointer<EditCateController_ipad> m_editCateController;
};
