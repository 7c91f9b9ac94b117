#include "app/TarnelAppDelegate_ipad.h"

#include "shared/BrowserScreen_ipad.h"
#include "browse/root/MainViewController_ipad.h"
#include "browser/BrowserViewController_ipad.h"
#include "platform/ui/BlurView.h"
#include "lock/EnterPssController_ipad.h"
#include "lock/FirstIntroductController_ipad.h"
#include "lock/SimlpPssController_ipad.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"

TarnelAppDelegate_ipad::TarnelAppDelegate_ipad(const DataFolder& folder, QObject* parent)
    : DeviceAppDelegate(folder, std::make_unique<platform::Window>(platform::Window::tabletSize(true)), parent)
{
    browser().mainWebShowLogitem = [this](const std::shared_ptr<Logitem>& item) { mainView()->mainWebShowLogitem(item); };
    browser().panelViews = [this] {
        MainViewController_ipad* main = mainView();
        return BrowserPanelViews{main->webView, main->mainShadowView, main->appView};
    };
    browse().neighbours.browserViewController_ipad = [this] { return new BrowserViewController_ipad(browser()); };
}

TarnelAppDelegate_ipad::~TarnelAppDelegate_ipad() = default;

MainViewController_ipad* TarnelAppDelegate_ipad::mainView()
{
    if (!m_mainView)
        m_mainView = new MainViewController_ipad(browse(), this);
    return m_mainView;
}

SimlpPssController_ipad* TarnelAppDelegate_ipad::simlpController()
{
    if (!m_simlpController) {
        m_simlpController = new SimlpPssController_ipad(lock(), this);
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

void TarnelAppDelegate_ipad::installRootScreen()
{
    window()->setRootViewController(mainView());
}

void TarnelAppDelegate_ipad::dismissCoveringScreens()
{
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
    if (BrowserScreen_ipad* browser = main->webBrowViewContor())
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
        SimlpPssController_ipad* keypad = simlpController();
        main->addChildViewController(keypad);
        main->addSubviewController(keypad);
        keypad->m_inputField()->becomeFirstResponder();
        keypad->m_inputField()->resignFirstResponder();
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
    return m_enterView.data();
}

void TarnelAppDelegate_ipad::dropWizard()
{
    if (m_firstIntroductView) {
        m_firstIntroductView->removeViewFromSuperview();
        m_firstIntroductView->removeFromParentViewController();
        m_firstIntroductView->deleteLater();
        m_firstIntroductView = nullptr;
    }
}

void TarnelAppDelegate_ipad::refreshAfterUnlock()
{
    mainView()->flashData();
}

void TarnelAppDelegate_ipad::handOverToBrowser(const QUrl& url, const std::shared_ptr<Logitem>& item, qint64 mode)
{
    BrowserScreen_ipad* screen = mainView()->webBrowViewContor();
    if (!screen)
        return;
    if (item)
        screen->setSelectMode(mode);
    screen->setURL(url);
    mainView()->popWebView2(item);
}
