/*
 * Runs the app on a tablet around one main screen, which is the window's root and the parent of
 * the lock views. The constructor fills the callbacks through which the browse, browser and
 * settings screens reach each other. Screens are made on first use and held by QPointer, so one
 * that was deleted reads as null and is made again. hostLockViews() shows the main screen with its
 * panes held, layUp() adds a lock view to it, and installRootScreen() fills the panes.
 * resetRootScreen() goes through the same steps with a new main screen.
 */
#include "app/TarnelAppDelegate_ipad.h"

#include "app/GroupChoiceForwarder.h"
#include "browse/CateShowItemController_ipad.h"
#include "browse/FavouriteController_ipad.h"
#include "shared/BrowserScreen_ipad.h"
#include "browse/root/MainViewController_ipad.h"
#include "app/BrowserModule.h"
#include "platform/ui/BlurView.h"
#include "lock/EnterPssController_ipad.h"
#include "lock/FirstIntroductController_ipad.h"
#include "lock/SimlpPssController_ipad.h"
#include "lock/security/PassSecurityController_ipad.h"
#include "settings/SettingViewController_ipad2.h"
#include "categories/EditGroupController_ipad.h"
#include "edit/EditLogItemController_ipad.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"

TarnelAppDelegate_ipad::TarnelAppDelegate_ipad(const DataFolder& folder, QObject* parent)
    : DeviceAppDelegate(folder, std::make_unique<platform::Window>(platform::Window::tabletSize(true)), parent)
{
    // The callbacks set here capture only this and fetch screens when called. A stored main screen
    // pointer would dangle once resetRootScreen() has run.
    browse().opener = this;
    browse().neighbours.editLogItemController_ipad =
        [this](const std::shared_ptr<Logitem>& item, const std::shared_ptr<Category_Plinvo>& category, bool isEdit) {
            return makeItemEditor(item, category, isEdit);
        };
    browser().mainWebShowLogitem = [this](const std::shared_ptr<Logitem>& item) { mainView()->mainWebShowLogitem(item); };
    // The three views belong to the main screen, so they are read anew for each request and must
    // not be kept beyond that screen's life.
    browser().panelViews = [this] {
        MainViewController_ipad* main = mainView();
        return BrowserPanelViews{main->webView, main->mainShadowView, main->appView};
    };
    browse().neighbours.browserViewController_ipad = [this] { return BrowserModule::makeTabletScreen(browser()); };
    browse().neighbours.selCategyController_ipad = [this] { return selCategyController(); };
    browse().neighbours.settingViewController_ipad2 = [this] {
        // settingContext() returns a fresh copy, so the two callbacks added here affect this
        // settings screen only.
        SettingContext settings = settingContext();
        settings.passSecurityController = [this] { return new PassSecurityController_ipad(lock()); };
        settings.mainControlPop = [this] { mainView()->mainControlPop(); };
        return new SettingViewController_ipad2(settings);
    };
}

TarnelAppDelegate_ipad::~TarnelAppDelegate_ipad() = default;

MainViewController_ipad* TarnelAppDelegate_ipad::mainView()
{
    // The pointer is null before the first use, after resetRootScreen() clears it and after the
    // screen is deleted; in each case a new one is made.
    if (!m_mainView)
        m_mainView = new MainViewController_ipad(browse(), this);
    return m_mainView;
}

SimlpPssController_ipad* TarnelAppDelegate_ipad::simlpController()
{
    if (!m_simlpController) {
        m_simlpController = new SimlpPssController_ipad(lock(), this);
        // Done only where the keypad is made, so each keypad is watched once however often this
        // getter is called. The other two lock views follow the same pattern.
        watchLockView(m_simlpController);
    }
    return m_simlpController;
}

EnterPssController_ipad* TarnelAppDelegate_ipad::enterView()
{
    if (!m_enterView) {
        m_enterView = new EnterPssController_ipad(lock(), this);
        watchLockView(m_enterView);
    }
    return m_enterView;
}

FirstIntroductController_ipad* TarnelAppDelegate_ipad::firstIntroductView()
{
    if (!m_firstIntroductView) {
        m_firstIntroductView = new FirstIntroductController_ipad(lock(), this);
        watchLockView(m_firstIntroductView);
    }
    return m_firstIntroductView;
}

void TarnelAppDelegate_ipad::hostLockViews()
{
    // The panes are held before the main screen enters the window; installRootScreen() later fills
    // them.
    mainView()->holdPanes();
    window()->setRootViewController(mainView());
}

void TarnelAppDelegate_ipad::installRootScreen()
{
    window()->setRootViewController(mainView());
    mainView()->fillPanes();
    // This method can run more than once for the same main screen. Without the unique connection a
    // single request would then open the group manager twice. Qt can detect the duplicate because
    // the slot is a member function; with a lambda it could not.
    connect(mainView()->categorgContor(), &CateShowItemControllerBase::groupManagerRequested, this,
            &TarnelAppDelegate_ipad::openGroupManager, Qt::UniqueConnection);
}

RootHooks TarnelAppDelegate_ipad::rootHooks()
{
    // Each hook asks for the main screen at the time of the call, so hooks handed out earlier keep
    // working after a reset.
    RootHooks hooks;
    hooks.rootController = [this] { return mainView(); };
    hooks.setPopoverController = [this](platform::Popover* popover) {
        MainViewController_ipad* main = mainView();
        main->setPopoverController(popover);
        // A null popover clears the main screen's pointer and has no delegate to set.
        if (popover)
            popover->setDelegate(main);
    };
    hooks.popoverController = [this] { return mainView()->popoverController(); };
    hooks.flashData = [this] { mainView()->flashData(); };
    hooks.isHorizontal = [this] { return mainView()->isHorizontal(); };
    hooks.allUI_View = [this] { return mainView()->allUI_View; };
    hooks.rightPaneSize = [this] { return mainView()->rightView->size(); };
    hooks.reloadFavourites = [this] { mainView()->favouritContor()->initData(); };
    hooks.setM_editLogItemContor = [this](EditLogItemScreen_ipad* editor) { mainView()->setM_editLogItemContor(editor); };
    hooks.setM_addLogItemContor = [this](EditLogItemScreen_ipad* editor) { mainView()->setM_addLogItemContor(editor); };
    hooks.popWebView2 = [this](const std::shared_ptr<Logitem>& item) { mainView()->popWebView2(item); };
    return hooks;
}

void TarnelAppDelegate_ipad::openGroupManager(const std::shared_ptr<Group>& selectGroup, qint64 selStly)
{
    CateShowItemController_ipad* overview = mainView()->categorgContor();
    EditGroupScreen* groups = groupScreen(nullptr, selectGroup, selStly, true, 0);
    groups->setDelegate(new GroupChoiceForwarder(overview, groups));
    // The manager takes the overview's place in the category pane, so it gets the same geometry
    // before it is pushed.
    groups->view()->setGeometry(overview->view()->geometry());
    // A rename in progress is kept before the groups and counts reload.
    overview->setM_groupContor(groups, [groups] {
        groups->saveChangeGroup();
        groups->initData();
    });
    if (platform::NavigationController* stack = overview->navigationController())
        stack->pushViewController(groups, true);
}

void TarnelAppDelegate_ipad::dismissCoveringScreens()
{
    // The login screen, the popover and any presented screen are closed without animation, so none
    // of them is still fading out while a lock view comes up. Each pointer is cleared after its
    // dismissal, so a second call finds nothing left to close.
    if (m_dropBoxView) {
        m_dropBoxView->dismissViewController(false);
        m_dropBoxView = nullptr;
    }
    MainViewController_ipad* main = mainView();
    if (platform::Popover* popover = main->popoverController()) {
        popover->dismissPopoverAnimated(false);
        main->setPopoverController(nullptr);
    }
    if (main->presentedViewController())
        main->dismissViewController(false);
    // Null means there is no browser to close; webBrowViewContor() is the getter for callers that
    // want to show one.
    if (BrowserScreen_ipad* browser = main->madeWebBrowViewContor())
        browser->closeDown();
}

bool TarnelAppDelegate_ipad::isLandscape()
{
    return platform::isLandscapeOrientation(mainView()->interfaceOrientation());
}

void TarnelAppDelegate_ipad::layUp(LockView view)
{
    MainViewController_ipad* main = mainView();
    switch (view) {
    case LockView::Passcode: {
        // The controller becomes a child of the main screen before its view is added, and the view
        // is laid out for the orientation last, once it is in place. The other cases keep this
        // order.
        SimlpPssController_ipad* keypad = simlpController();
        main->addChildViewController(keypad);
        main->addSubviewController(keypad);
        // Taking the focus and giving it up again closes a keyboard that a field below had left
        // open. After that the keypad itself takes the key presses.
        keypad->m_inputField()->becomeFirstResponder();
        keypad->m_inputField()->resignFirstResponder();
        keypad->takeKeyboardFocus();
        keypad->adjustView_dirt(isLandscape());
        return;
    }
    case LockView::MasterPassword:
        main->addChildViewController(enterView());
        main->addSubviewController(enterView());
        enterView()->adjustView_dirt(isLandscape());
        return;
    case LockView::Wizard:
        main->addChildViewController(firstIntroductView());
        main->addSubviewController(firstIntroductView());
        firstIntroductView()->adjustView_dirt(isLandscape());
        return;
    }
}

QList<platform::ViewController*> TarnelAppDelegate_ipad::madeLockViews() const
{
    QList<platform::ViewController*> made;
    // Reads the members directly, since the getters would make the missing screens. With only the
    // keypad made, the list has one entry. The casts give the three pointers the common type the
    // braced list needs.
    for (platform::ViewController* controller :
         {static_cast<platform::ViewController*>(m_enterView.data()),
          static_cast<platform::ViewController*>(m_simlpController.data()),
          static_cast<platform::ViewController*>(m_firstIntroductView.data())}) {
        if (controller)
            made.append(controller);
    }
    return made;
}

EnterPssScreen* TarnelAppDelegate_ipad::madeMasterPasswordScreen() const
{
    // Null until enterView() has made the screen; asking here does not make it.
    return m_enterView.data();
}

void TarnelAppDelegate_ipad::dropWizard()
{
    if (m_firstIntroductView) {
        // Undoes layUp() in reverse: first the view leaves the main screen, then the controller
        // its parent. deleteLater() waits for the event loop, so this may be called from within
        // the wizard's own signal.
        m_firstIntroductView->removeViewFromSuperview();
        m_firstIntroductView->removeFromParentViewController();
        m_firstIntroductView->deleteLater();
        // A QPointer turns null only when the object is really deleted, so it is cleared by hand.
        // Until then firstIntroductView() would hand out the dying wizard.
        m_firstIntroductView = nullptr;
    }
}

void TarnelAppDelegate_ipad::resetRootScreen()
{
    // The member is cleared first so that mainView(), called from hostLockViews(), makes a new
    // screen. The old one is deleted last, when the window already has its new root.
    const QPointer<MainViewController_ipad> oldMain = m_mainView;
    m_mainView = nullptr;
    hostLockViews();
    // While the launch is still running the panes stay held.
    if (isLaunchFinished())
        installRootScreen();
    if (oldMain)
        oldMain->deleteLater();
}

void TarnelAppDelegate_ipad::refreshListsAfterUnlock()
{
    mainView()->flashData();
}

EditLogItemScreen_ipad* TarnelAppDelegate_ipad::makeItemEditor(const std::shared_ptr<Logitem>& item,
                                                               const std::shared_ptr<Category_Plinvo>& category,
                                                               bool isEdit)
{
    // A null item with a category gives a new item, as in selCategyController(); an existing item
    // comes with a null category, as in openItem().
    auto* editor = new EditLogItemController_ipad(editContext());
    editor->setEditLogItem(item);
    editor->setEditCategory(category);
    editor->setM_isEdit(isEdit);
    return editor;
}

void TarnelAppDelegate_ipad::openItem(platform::ViewController*, const std::shared_ptr<Logitem>& item, const QString&)
{
    // The editor goes to the main screen's pane, so the calling screen and the caption are not
    // needed. The second argument is true for an existing item and false for a new one from the
    // selector.
    if (item)
        mainView()->addEidtLogContor_stly(makeItemEditor(item, nullptr, false), true);
}

void TarnelAppDelegate_ipad::startNewItem(platform::ViewController*)
{
    mainView()->mainControlAddLogView();
}

void TarnelAppDelegate_ipad::itemFavouriteChanged(const std::shared_ptr<Logitem>& item)
{
    auto* editor = qobject_cast<EditLogItemController_ipad*>(mainView()->m_editLogItemContor());
    // Compares the objects, not their contents: only an editor holding this very item is
    // refreshed. The cast gives null when no editor is open, and then nothing happens.
    if (editor && item && editor->editLogItem() == item)
        editor->flashFavourite();
}

EditGroupScreen* TarnelAppDelegate_ipad::newGroupScreen()
{
    return new EditGroupController_ipad(screens(), rootHooks());
}

void TarnelAppDelegate_ipad::handOverToBrowser(const QUrl& url, const std::shared_ptr<Logitem>& item, qint64 mode)
{
    BrowserScreen_ipad* screen = mainView()->webBrowViewContor();
    if (!screen)
        return;
    // The mode goes with an item; without one the browser keeps the mode it had.
    if (item)
        screen->setSelectMode(mode);
    // The address is set before the browser is brought up, so it does not appear with the previous
    // one.
    screen->setURL(url);
    mainView()->popWebView2(item);
}
