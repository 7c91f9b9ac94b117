/*
 * Runs the app on a phone around a root controller inside a navigation controller, which is the
 * window's root. Lock views are laid straight into the window above that stack, not added as
 * children of a screen. The browser is moved in and out by the root controller's
 * slidBrowserOrBack_logitem_stly(), with 1 to bring it in and 0 to send it back. Screens are made
 * on first use and held by QPointer, and resetRootScreen() swaps the root and its stack together.
 */
#include "app/VelkinAppDelegate_iphone.h"

#include "app/GroupChoiceForwarder.h"
#include "browse/CateShowItemController.h"
#include "app/BrowserModule.h"
#include "categories/EditGroupController.h"
#include "edit/EditLogItemController.h"
#include "shared/BrowserScreen.h"
#include "browse/root/RootViewController.h"
#include "lock/ChageSPssController.h"
#include "lock/EnterPssController.h"
#include "lock/FirstIntroductController.h"
#include "lock/security/PassSecurityController.h"
#include "settings/SettingViewController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"

VelkinAppDelegate_iphone::VelkinAppDelegate_iphone(const DataFolder& folder, QObject* parent)
    : DeviceAppDelegate(folder, std::make_unique<platform::Window>(platform::Window::phoneSize(true)), parent)
{
    browse().opener = this;
    // Going back needs no item, hence the null; the slidBrowser hook makes the opposite call with
    // 1.
    browser().closeBrowser = [this] { rootController()->slidBrowserOrBack_logitem_stly(nullptr, 0); };
    // The item read-only on the fill picker's own stack; its "Open" closes the picker first.
    browser().itemViewController = [this](const std::shared_ptr<Logitem>& item) -> platform::ViewController* {
        // Each call makes a new editor, so this one shares no state with an editor open on the
        // main stack.
        auto* editor = new EditLogItemController(editContext());
        editor->setLeftStr(QStringLiteral("Brisvane"));
        editor->setEditLogItem(item);
        editor->setM_isEdit(false);
        editor->setM_isNeedOpen(false);
        editor->setM_isNeedFull(true);
        return editor;
    };
    browse().neighbours.browserViewController = [this] { return BrowserModule::makePhoneScreen(browser()); };
    browse().neighbours.selCategyController = [this] { return selCategyController(); };
    browse().neighbours.sdropboxController = [this] { return makePresentedSdropboxController(); };
    browse().neighbours.settingViewController = [this] {
        // The settings screen gets its own copy of the context, to which the phone adds its
        // security screen.
        SettingContext settings = settingContext();
        settings.passSecurityController = [this] { return new PassSecurityController(lock()); };
        return new SettingViewController(settings);
    };
}

VelkinAppDelegate_iphone::~VelkinAppDelegate_iphone() = default;

RootViewController* VelkinAppDelegate_iphone::rootController()
{
    // Callbacks and hooks come through here each time, so after a reset they reach the new root
    // controller.
    if (!m_rootController)
        m_rootController = new RootViewController(browse(), this);
    return m_rootController;
}

ChageSPssController* VelkinAppDelegate_iphone::simpleController()
{
    if (!m_simpleController) {
        m_simpleController = new ChageSPssController(lock(), this);
        m_simpleController->setMode(2);
        // The keypad is sized to the whole window as soon as it is made, in the window's point
        // units and from its top left corner.
        m_simpleController->view()->setGeometry(QRect(QPoint(0, 0), window()->pointSize()));
        watchLockView(m_simpleController);
    }
    return m_simpleController;
}

EnterPssController* VelkinAppDelegate_iphone::enterController()
{
    if (!m_enterController) {
        m_enterController = new EnterPssController(lock(), this);
        watchLockView(m_enterController);
    }
    return m_enterController;
}

FirstIntroductController* VelkinAppDelegate_iphone::introductController()
{
    if (!m_introductController) {
        m_introductController = new FirstIntroductController(lock(), this);
        watchLockView(m_introductController);
    }
    return m_introductController;
}

void VelkinAppDelegate_iphone::installRootScreen()
{
    // A repeated call keeps the existing stack and whatever is pushed on it. The root controller
    // is wrapped only when there is no stack, which is why resetRootScreen() must clear both
    // pointers.
    if (!m_rootNavigation)
        m_rootNavigation = new platform::NavigationController(rootController(), this);
    window()->setRootViewController(m_rootNavigation);
    // The unique connection keeps a repeated call from opening the manager twice for one request.
    connect(rootController()->cateshowContor(), &CateShowItemControllerBase::groupManagerRequested, this,
            &VelkinAppDelegate_iphone::openGroupManager, Qt::UniqueConnection);
}

RootHooks VelkinAppDelegate_iphone::rootHooks()
{
    // Only the hooks the phone's root can serve are set. Those for panes and popovers, such as
    // popoverController, keep their defaults.
    RootHooks hooks;
    hooks.rootController = [this] { return rootController(); };
    hooks.setControllViewFrame_isFull = [this](bool full) { rootController()->setControllViewFrame_isFull(full); };
    hooks.setIsNeedFull = [this](bool keep) { rootController()->setIsNeedFull(keep); };
    hooks.slidBrowser = [this](const std::shared_ptr<Logitem>& item) {
        rootController()->slidBrowserOrBack_logitem_stly(item, 1);
    };
    return hooks;
}

void VelkinAppDelegate_iphone::openGroupManager(const std::shared_ptr<Group>& selectGroup, qint64 selStly)
{
    EditGroupScreen* groups = groupScreen(nullptr, selectGroup, selStly, true, 1);
    groups->setDelegate(new GroupChoiceForwarder(rootController()->cateshowContor(), groups));
    // The phone has no category pane, so the manager is presented over the root, with a navigation
    // controller of its own.
    rootController()->presentViewController(new platform::NavigationController(groups), true);
}

void VelkinAppDelegate_iphone::dismissCoveringScreens()
{
    // Only the browser is handled here; a null pointer means there is none to deal with.
    if (BrowserScreen* browser = rootController()->madeBrowserController())
        browser->dissPrint();
}

void VelkinAppDelegate_iphone::layUp(LockView view)
{
    switch (view) {
    case LockView::Passcode: {
        ChageSPssController* keypad = simpleController();
        // The keypad is put in its state before it enters the window, so it is not seen in an
        // earlier one.
        keypad->showStly(1);
        window()->addSubviewController(keypad);
        // Drops a keyboard the screen below left open.
        keypad->m_inputField()->becomeFirstResponder();
        keypad->m_inputField()->resignFirstResponder();
        keypad->takeKeyboardFocus();
        return;
    }
    case LockView::MasterPassword:
        window()->addSubviewController(enterController());
        return;
    case LockView::Wizard:
        window()->addSubviewController(introductController());
        return;
    }
}

void VelkinAppDelegate_iphone::layUpMasterPasswordAfterHandOver()
{
    layUp(LockView::MasterPassword);
    // The field can take the focus only once its screen lies in the window, so this follows
    // layUp().
    enterController()->enterField()->becomeFirstResponder();
}

QList<platform::ViewController*> VelkinAppDelegate_iphone::madeLockViews() const
{
    QList<platform::ViewController*> made;
    // Takes the members as they are, since a getter would make the screen it is asked for. Screens
    // not yet made, or already deleted, are left out.
    for (platform::ViewController* controller :
         {static_cast<platform::ViewController*>(m_enterController.data()),
          static_cast<platform::ViewController*>(m_introductController.data()),
          static_cast<platform::ViewController*>(m_simpleController.data())}) {
        if (controller)
            made.append(controller);
    }
    return made;
}

EnterPssScreen* VelkinAppDelegate_iphone::madeMasterPasswordScreen() const
{
    return m_enterController.data();
}

void VelkinAppDelegate_iphone::dropWizard()
{
    if (m_introductController) {
        // The view leaves the window at once, while the deletion waits for the event loop, so the
        // wizard may still be running its own code here. There is no parent controller to leave,
        // unlike on the tablet.
        m_introductController->removeViewFromSuperview();
        m_introductController->deleteLater();
        m_introductController = nullptr;
    }
}

void VelkinAppDelegate_iphone::resetRootScreen()
{
    // Both members are cleared before the new root is installed. If m_rootNavigation kept its
    // value, installRootScreen() would put the old stack back into the window, with the old root
    // controller in it.
    const QPointer<RootViewController> oldRoot = m_rootController;
    const QPointer<platform::NavigationController> oldNavigation = m_rootNavigation;
    m_rootController = nullptr;
    m_rootNavigation = nullptr;
    // Before the launch has finished nothing is installed; the next call of rootController() makes
    // the new controller.
    if (isLaunchFinished())
        installRootScreen();
    // The old screens go last, when the window no longer shows them. Both deletions are deferred,
    // so the second pointer is still good after the first call.
    if (oldNavigation)
        oldNavigation->deleteLater();
    if (oldRoot)
        oldRoot->deleteLater();
}

void VelkinAppDelegate_iphone::refreshListsAfterUnlock()
{
    // Reloads the category list only; item editors on the stack are not touched.
    rootController()->cateshowContor()->initData();
}

void VelkinAppDelegate_iphone::setControllViewFrame_isFull(bool full)
{
    rootController()->setControllViewFrame_isFull(full);
}

void VelkinAppDelegate_iphone::openItem(platform::ViewController* from, const std::shared_ptr<Logitem>& item,
                                        const QString& caption)
{
    // The editor is pushed on the caller's own stack, so a null caller, one outside a navigation
    // controller or a null item opens nothing.
    platform::NavigationController* stack = from ? from->navigationController() : nullptr;
    if (!stack || !item)
        return;
    auto* editor = new EditLogItemController(editContext());
    editor->setLeftStr(caption);
    editor->setEditLogItem(item);
    // An existing item is opened for reading, so no category is given, unlike in newItemEditor().
    editor->setEditCategory(nullptr);
    editor->setM_isEdit(false);
    // The frame is switched to full before the push, so the editor slides in at its final size.
    rootController()->setControllViewFrame_isFull(true);
    stack->pushViewController(editor, true);
}

void VelkinAppDelegate_iphone::startNewItem(platform::ViewController*)
{
    rootController()->addItem();
}

// The phone favourites list reloads when it next shows; no editor pane to tell.
void VelkinAppDelegate_iphone::itemFavouriteChanged(const std::shared_ptr<Logitem>&) {}

EditGroupScreen* VelkinAppDelegate_iphone::newGroupScreen()
{
    return new EditGroupController(screens(), rootHooks());
}

void VelkinAppDelegate_iphone::handOverToBrowser(const QUrl& url, const std::shared_ptr<Logitem>& item, qint64 mode)
{
    BrowserScreen* screen = rootController()->browserController();
    if (!screen)
        return;
    // Without an item the mode is not passed on, and the browser keeps its present one.
    if (item)
        screen->setSelectMode(mode);
    // The address is in place before the browser slides in. The item may be null here, for a plain
    // address.
    screen->setURL(url);
    rootController()->slidBrowserOrBack_logitem_stly(item, 1);
}
