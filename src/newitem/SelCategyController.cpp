/*
 * Runs the phone's new-item selector as a container that swaps two child screens inside one
 * content widget. The m_isEditBtn flag picks the child, and initRightNavitem brings the screen
 * into line with it, so a change of the flag has to be followed by that call. Picks and pushes
 * arrive from the children through the delegate methods and end in push(). The m_isFlag flag
 * records that this screen is being covered rather than closed, which decides whether the root
 * screen gets its normal frame back.
 */
#include "newitem/SelCategyController.h"

#include "browse/root/Lite_ShowViewController_iphone.h"
#include "categories/EditCateController.h"
#include "categories/SelCustmCateController.h"
#include "newitem/SelDefutCateController.h"
#include "newitem/SelDefutCateLogic.h"
#include "newitem/SelectorParts.h"
#include "newitem/WebsiteController.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/BlurView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "shared/ViewSnapshot.h"

SelCategyController::SelCategyController(const NewItemContext& context, QObject* parent)
    : ViewController(parent)
    , m_context(context)
{
}

void SelCategyController::loadView()
{
    auto* root = new QWidget;
    root->resize(320, 480);
    setView(root);
    // Qt stacks later siblings above earlier ones, so the order of creation puts the picture at
    // the bottom, the blur over it and the content on top.
    m_blurImagV = new platform::ImageView(root);
    m_blurImagV->setObjectName(QStringLiteral("m_BlurImagV"));
    m_blurView = new platform::BlurView(root);
    m_blurView->setUnderlyingView(m_blurImagV);
    m_content = new QWidget(root);
    m_content->setObjectName(QStringLiteral("m_view"));
    // Gives the layers their first geometry from the 320 by 480 root. It must follow setView,
    // because the layout reads view().
    viewDidLayoutSubviews();
}

void SelCategyController::viewDidLayoutSubviews()
{
    const QRect area = view()->rect();
    for (QWidget* layer : {static_cast<QWidget*>(m_blurImagV), static_cast<QWidget*>(m_blurView), m_content})
        layer->setGeometry(area);
    // A child that has not been made yet is passed as null; asking the getters here would create
    // both children during layout.
    SelectorParts::sizeChildren({m_defaultCateCtrol.data(), m_customCateCtrol.data()}, m_content);
}

SelDefutCateController* SelCategyController::defaultCateCtrol()
{
    return SelectorParts::childOnce(m_defaultCateCtrol, this, m_context);
}

SelCustmCateController* SelCategyController::customCateCtrol()
{
    return SelectorParts::childOnce(m_customCateCtrol, this, m_context.screens, m_context.root);
}

void SelCategyController::viewDidLoad()
{
    initRightNavitem();
}

void SelCategyController::viewWillAppear(bool animated)
{
    if (platform::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
    if (m_context.root.setControllViewFrame_isFull)
        m_context.root.setControllViewFrame_isFull(true);
    m_blurImagV->setImage(m_context.screens.snapshot.m_cropViewImage());
    // The blur is refreshed after the new picture is set, since that picture is the view it lies
    // over.
    m_blurView->updateBlur();
    // Set by back(): the next appearance starts again with the category chooser instead of the
    // list that was left open.
    if (m_isNeedInit) {
        initRightNavitem();
        m_isNeedInit = false;
    }
    ViewController::viewWillAppear(animated);
}

void SelCategyController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    if (platform::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
    // Skipped when a pick or push covers this screen, so the root stays in its full frame beneath
    // the pushed one. After back() the flag is false and the frame is restored.
    if (!m_isFlag && m_context.root.setControllViewFrame_isFull)
        m_context.root.setControllViewFrame_isFull(false);
}

void SelCategyController::edit()
{
    m_isEditBtn = !m_isEditBtn;
    initRightNavitem();
}

void SelCategyController::delegate_edit()
{
    edit();
}

void SelCategyController::initRightNavitem()
{
    // Makes sure the view exists, because m_content is null until loadView has run.
    view();
    // The custom-category list is made when it is first shown.
    platform::ViewController* shown = m_isEditBtn ? static_cast<platform::ViewController*>(customCateCtrol())
                                                  : defaultCateCtrol();
    platform::ViewController* hidden = m_isEditBtn ? static_cast<platform::ViewController*>(defaultCateCtrol())
                                                   : m_customCateCtrol.data();
    SelectorParts::switchChild(shown, hidden, m_content);
    navigationItem()->setRightBarButtonItem(
        new platform::BarButtonItem(m_isEditBtn ? QStringLiteral("Done") : QStringLiteral("Edit"), [this] { edit(); }));
}

void SelCategyController::back()
{
    m_isNeedInit = true;
    m_isEditBtn = false;
    // Cleared before the dismissal, because viewWillDisappear reads it to decide whether to
    // restore the root's frame.
    m_isFlag = false;
    dismissViewController(true);
}

void SelCategyController::delegate_back()
{
    back();
}

void SelCategyController::push(platform::ViewController* screen)
{
    platform::NavigationController* navigation = navigationController();
    if (!screen || !navigation)
        return;
    navigation->pushViewController(screen, true);
}

void SelCategyController::saveSelCategory(const std::shared_ptr<Category_Plinvo>& category)
{
    // Set before anything is pushed, so that the disappearance caused by the push finds it true.
    m_isFlag = true;
    if (SelDefutCateLogic::isGenericWebsite(category)) {
        auto* chooser = new WebsiteController(m_context);
        chooser->setDelegate(this);
        push(chooser);
        return;
    }
    if (m_context.newItemEditor)
        push(m_context.newItemEditor(category, this));
}

void SelCategyController::pushViewController(platform::ViewController* screen)
{
    m_isFlag = true;
    if (auto* editor = qobject_cast<EditCateController*>(screen)) {
        editor->setDelegate(this);
        push(editor);
    } else if (qobject_cast<Lite_ShowViewController_iphone*>(screen)) {
        push(screen);
    } else if (screen && !screen->parent()) {
        // A screen of another type is not shown. With no parent to delete it, it is released here,
        // once control returns to the event loop.
        screen->deleteLater();
    }
}

void SelCategyController::saveEidtCategory(const std::shared_ptr<Category_Plinvo>&)
{
    // The getters create a child that does not exist yet, so saving an edit can also build the
    // custom list for the first time.
    customCateCtrol()->initData();
    defaultCateCtrol()->initData();
}
