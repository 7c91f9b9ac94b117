/*
 * Runs the tablet's new-item selector as a header over one content widget in which two child
 * screens take turns. The edit button flips m_isEditBtn, and initRightNavitem then swaps the
 * children and retitles the button to match. Picks and pushes come back through the delegate
 * methods: a pick leads to the add pane or the website chooser, while a category editor goes on
 * the navigation stack. That editor is remembered until this screen appears again, so that
 * flashFram can refresh it.
 */
#include "newitem/SelCategyController_ipad.h"

#include "categories/EditCateController_ipad.h"
#include "categories/SelCustmCateController_ipad.h"
#include "newitem/SelDefutCateController_ipad.h"
#include "newitem/SelDefutCateLogic.h"
#include "newitem/SelectorParts.h"
#include "newitem/WebsiteController_ipad.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/NavigationController.h"
#include "shared/ListCellLook.h"

#include <QLabel>

namespace {
// Serves as both the header's height and the top of the content below it, so the two stay flush.
constexpr int kHeadHeight = 50;
}

SelCategyController_ipad::SelCategyController_ipad(const NewItemContext& context, QObject* parent)
    : SelCategyScreen_ipad(parent)
    , m_context(context)
{
}

void SelCategyController_ipad::loadView()
{
    auto* root = new QWidget;
    root->resize(482, 704);
    setView(root);
    m_naviTittleView = new QWidget(root);
    m_naviTittleView->setObjectName(QStringLiteral("naviTittleView"));
    auto* title = new QLabel(QStringLiteral("New Item"), m_naviTittleView);
    title->setObjectName(QStringLiteral("titleLbel"));
    title->setAlignment(Qt::AlignCenter);
    ListCellLook::styleMainLabel(title);
    m_cancelBtn = new platform::Button(QStringLiteral("Cancel"), m_naviTittleView);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    m_editBtn = new platform::Button(QStringLiteral("Edit"), m_naviTittleView);
    m_editBtn->setObjectName(QStringLiteral("editBtn"));
    for (platform::Button* button : {m_cancelBtn, m_editBtn})
        button->setTitleColor(platform::Color::rgb(19, 216, 207));
    m_content = new QWidget(root);
    m_content->setObjectName(QStringLiteral("m_view"));
}

void SelCategyController_ipad::viewDidLayoutSubviews()
{
    const int width = view()->width();
    m_naviTittleView->setGeometry(0, 0, width, kHeadHeight);
    // Looks the label up by the object name given in loadView; the result is used without a check,
    // so both names must stay the same. At a width of 482 the title spans 80 to 402, and the edit
    // button 407 to 477.
    m_naviTittleView->findChild<QLabel*>(QStringLiteral("titleLbel"))->setGeometry(80, 0, width - 160, kHeadHeight);
    m_cancelBtn->setGeometry(5, 10, 70, 30);
    m_editBtn->setGeometry(width - 75, 10, 70, 30);
    m_content->setGeometry(0, kHeadHeight, width, view()->height() - kHeadHeight);
    SelectorParts::sizeChildren({m_defaultCateCtrol.data(), m_customCateCtrol.data()}, m_content);
}

SelDefutCateController_ipad* SelCategyController_ipad::defaultCateCtrol()
{
    // The stored QPointer is handed over along with the owner and the constructor's arguments, so
    // later calls return the child already made.
    return SelectorParts::childOnce(m_defaultCateCtrol, this, m_context);
}

SelCustmCateController_ipad* SelCategyController_ipad::customCateCtrol()
{
    return SelectorParts::childOnce(m_customCateCtrol, this, m_context.screens, m_context.root);
}

void SelCategyController_ipad::viewDidLoad()
{
    if (platform::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
    connect(m_cancelBtn, &platform::Button::clicked, this, [this] { back(); });
    connect(m_editBtn, &platform::Button::clicked, this, [this] { edit(); });
    // Unlike the phone screen, loadView does no layout, so the header and content get their first
    // geometry here, before a child is placed in the content.
    viewDidLayoutSubviews();
    initRightNavitem();
}

void SelCategyController_ipad::viewWillAppear(bool animated)
{
    if (platform::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
    // When this screen appears again the editor no longer covers it, so it is forgotten even if
    // the object has not been deleted yet.
    m_editCateController = nullptr;
    // Shows the child for the current m_isEditBtn, so coming back from an editor keeps the custom
    // list open.
    initRightNavitem();
    SelCategyScreen_ipad::viewWillAppear(animated);
}

void SelCategyController_ipad::edit()
{
    m_isEditBtn = !m_isEditBtn;
    initRightNavitem();
}

void SelCategyController_ipad::initRightNavitem()
{
    view();
    // The custom-category list is made when it is first shown.
    platform::ViewController* shown = m_isEditBtn ? static_cast<platform::ViewController*>(customCateCtrol())
                                                  : defaultCateCtrol();
    platform::ViewController* hidden = m_isEditBtn ? static_cast<platform::ViewController*>(defaultCateCtrol())
                                                   : m_customCateCtrol.data();
    SelectorParts::switchChild(shown, hidden, m_content);
    m_editBtn->setTitle(m_isEditBtn ? QStringLiteral("Done") : QStringLiteral("Edit"));
}

void SelCategyController_ipad::back()
{
    // Closing is left to the main screen's hook; when the hook is empty, Cancel does nothing.
    if (m_context.mainControlPop)
        m_context.mainControlPop();
}

void SelCategyController_ipad::flashFram()
{
    // The QPointer turns null by itself if the editor is destroyed, so this check also covers an
    // editor that has gone.
    if (m_editCateController)
        m_editCateController->initData(false);
}

void SelCategyController_ipad::saveSelCategory(const std::shared_ptr<Category_Plinvo>& category)
{
    if (SelDefutCateLogic::isGenericWebsite(category)) {
        if (platform::NavigationController* navigation = navigationController())
            navigation->pushViewController(new WebsiteController_ipad(m_context), true);
        return;
    }
    SelectorParts::openAddPane(m_context, category);
}

void SelCategyController_ipad::pushViewController(platform::ViewController* screen)
{
    auto* editor = qobject_cast<EditCateController_ipad*>(screen);
    platform::NavigationController* navigation = navigationController();
    if (!editor || !navigation) {
        // Without a category editor or a navigation stack nothing is pushed. A screen that has a
        // parent is left to it, while one without is deleted here.
        if (screen && !screen->parent())
            screen->deleteLater();
        return;
    }
    // The delegate is set before the push, so a save in the editor reaches saveEidtCategory and
    // reloads both lists.
    editor->setDelegate(this);
    m_editCateController = editor;
    navigation->pushViewController(editor, true);
}

void SelCategyController_ipad::saveEidtCategory(const std::shared_ptr<Category_Plinvo>&)
{
    // Either getter makes its child if it is missing, so the custom list may be created here
    // before it is first shown.
    customCateCtrol()->initData();
    defaultCateCtrol()->initData();
}
