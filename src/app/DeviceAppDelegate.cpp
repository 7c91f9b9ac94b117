/*
 * Drives the launch and the lock cycle that phone and tablet have in common. A launch puts up the
 * wizard or a lock view first, and leaves the root screen until a frame is painted or the user
 * unlocks. Going to the background locks the app again, and a quick return may undo that. Lock
 * views are laid up by the device, while a cover hides what lies beneath; the event filter lifts
 * the cover once the last lock view has left its parent, unless one is just giving way to another.
 */
#include "app/DeviceAppDelegate.h"

#include "app/LiteHandOver.h"
#include "lock/LockCycleRules.h"
#include "core/model/Setting.h"
#include "lock/EnterPssScreen.h"
#include "platform/app/Clock.h"
#include "platform/ui/ScreenCover.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QWidget>

namespace {
const QString kImportTipPath = QStringLiteral("/importTip");
}

DeviceAppDelegate::DeviceAppDelegate(const DataFolder& folder, std::unique_ptr<platform::Window> window,
                                     QObject* parent)
    : AppDelegate(folder, parent)
    , m_window(std::move(window))
    , m_cover(new platform::ScreenCover(this))
{
}

DeviceAppDelegate::~DeviceAppDelegate() = default;

bool DeviceAppDelegate::didFinishLaunchingWithOptions(const QVariantMap& launchOptions)
{
    beginLaunch(launchOptions);
    // Must come before initData(), which may already lay up a lock view in what is hosted here.
    hostLockViews();
    if (showsWindowBeforeInitData()) {
        m_window->makeKeyAndVisible();
        initData();
    } else {
        initData();
        m_window->makeKeyAndVisible();
        // The lock view took the keyboard as the window showed: a question
        // that stays over it takes it back.
        coverBeneathLockView({});
    }
    // The frame may already be painted by now, in which case the signal would be waited for in
    // vain.
    if (m_window->hasPaintedFirstFrame())
        finishLaunch();
    else if (!m_launchFinished)
        connect(m_window.get(), &platform::Window::firstFramePainted, this, &DeviceAppDelegate::finishLaunch,
                Qt::SingleShotConnection);
    return true;
}

void DeviceAppDelegate::finishLaunch()
{
    // Both the first frame and an unlock lead here, in either order; only the first call builds
    // the root screen.
    if (m_launchFinished)
        return;
    m_launchFinished = true;
    AppDelegate::finishLaunch();
    installRootScreen();
}

void DeviceAppDelegate::refreshAfterUnlock()
{
    // An unlock can beat the first frame, and the lists need the root screen that this installs.
    finishLaunch();
    refreshListsAfterUnlock();
}

bool DeviceAppDelegate::openURL(const QUrl& url)
{
    networkBack_openURL(url);
    return AppDelegate::openURL(url);
}

void DeviceAppDelegate::networkBack_openURL(const QUrl& url)
{
    if (url.path() != kImportTipPath)
        return;
    lock().state().setIsLiteBack(1);
    // The lock view stays up; only its field gives up the keyboard.
    if (EnterPssScreen* screen = madeMasterPasswordScreen())
        screen->enterField()->resignFirstResponder();
}

void DeviceAppDelegate::initData()
{
    Session& session = core().session();
    const auto rows = managedObjectContext()->objects(Setting::entityName());
    // Set for the wizard as well, so until it is cleared an import may be offered only while there
    // is no Setting row.
    session.setHavePassView(1);
    if (!rows.empty()) {
        session.setAppSetting(std::static_pointer_cast<Setting>(rows.front()));
        addPassword();
        session.setIsPopRate(1);
    } else {
        show(LockView::Wizard);
        session.setIsPopRate(0);
    }
}

void DeviceAppDelegate::show(LockView view)
{
    m_shownLockView = view;
    // Taken before the lock view takes the focus and the field below loses
    // its caret and selection.
    const platform::FocusReturn focus(m_window->focusWidget());
    layUp(view);
    coverBeneathLockView(focus);
}

// Nothing beneath a lock view is shown or takes the focus: the window's tab
// chain stays inside the lock view.
void DeviceAppDelegate::coverBeneathLockView(const platform::FocusReturn& focusBeneath)
{
    // Covers beneath the first lock view found in a parent. isViewLoaded() is asked first so that
    // view() is not called for a screen that has not loaded one.
    for (platform::ViewController* controller : madeLockViews()) {
        if (controller->isViewLoaded() && controller->view()->parentWidget()) {
            m_cover->cover(controller->view(), focusBeneath);
            return;
        }
    }
}

void DeviceAppDelegate::addPassword()
{
    lock().idle().stopTimer();
    closeModalView();
    dismissCoveringScreens();
    // Set even when the view already up is kept below, so the session counts as locked either way.
    core().session().setHavePassView(1);
    const LockView wanted = LockCycleRules::lockViewFor(lock().state()) == LockCycleRules::LockView::Passcode
        ? LockView::Passcode
        : LockView::MasterPassword;
    if (isLockViewUp() && keepsShownLockView(wanted))
        return;
    // Taking the old view down would otherwise make eventFilter() lift the cover and bare the
    // screen beneath for a moment. The flag falls back by itself at the end of the scope.
    QScopedValueRollback swapping(m_swappingLockViews, true);
    removeAllPassView();
    show(wanted);
}

bool DeviceAppDelegate::keepsShownLockView(LockView wanted) const
{
    // For example, with the master password up and Passcode wanted, the view is replaced unless a
    // lock-out runs; with the wizard up, it stays whatever is wanted.
    if (m_shownLockView == wanted || m_shownLockView == LockView::Wizard)
        return true;
    EnterPssScreen* master = madeMasterPasswordScreen();
    return m_shownLockView == LockView::MasterPassword && master && master->logic()->isLockedOut();
}

bool DeviceAppDelegate::isLockViewUp() const
{
    for (platform::ViewController* controller : madeLockViews()) {
        if (controller->isViewLoaded() && controller->view()->parentWidget())
            return true;
    }
    return false;
}

void DeviceAppDelegate::removeAllPassView()
{
    for (platform::ViewController* controller : madeLockViews())
        controller->removeViewFromSuperview();
}

// Goes around show() so that a device can place this master password differently through
// layUpMasterPasswordAfterHandOver(); m_shownLockView therefore has to be set by hand.
void DeviceAppDelegate::simpPassToPlinvo()
{
    QScopedValueRollback swapping(m_swappingLockViews, true);
    removeAllPassView();
    m_shownLockView = LockView::MasterPassword;
    layUpMasterPasswordAfterHandOver();
    coverBeneathLockView({});
}

void DeviceAppDelegate::layUpMasterPasswordAfterHandOver()
{
    layUp(LockView::MasterPassword);
}

void DeviceAppDelegate::PlinvoToIntroduct()
{
    lock().state().setSimpleCount(0);
    QScopedValueRollback swapping(m_swappingLockViews, true);
    removeAllPassView();
    // Dropped before show() lays the wizard up again, so the new one does not carry over earlier
    // entries.
    dropWizard();
    // Nothing of the erased data stays on a screen: the root screen starts
    // afresh.
    resetRootScreen();
    show(LockView::Wizard);
}

void DeviceAppDelegate::didEnterBackground()
{
    AppDelegate::didEnterBackground();
    // Read before addPassword() puts a lock view up; afterwards it would be false even for an app
    // that was unlocked. willEnterForeground() relies on it.
    m_unlockedWhenLeaving = !isLockViewUp();
    // Without a setting there is no password to ask for yet, so whatever is up stays.
    if (appSetting())
        addPassword();
    core().session().setIsPopRate(appSetting() ? 1 : 0);
}

void DeviceAppDelegate::willEnterForeground()
{
    AppDelegate::willEnterForeground();
    if (!LockCycleRules::isQuickReturn(lock().state(), core().session(), m_unlockedWhenLeaving,
                                       platform::Clock::now()))
        return;
    // No swap is flagged here, so the cover lifts as the last view goes.
    removeAllPassView();
    // The app is unlocked again, as it was when it left.
    core().session().setHavePassView(0);
    lock().afterUnlock();
    lock().askRatingIfDue();
}

void DeviceAppDelegate::watchLockView(platform::ViewController* controller)
{
    controller->view()->installEventFilter(this);
}

bool DeviceAppDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ParentChange) {
        auto* view = qobject_cast<QWidget*>(watched);
        // The event arrives after the change, so a view without a parent has just left.
        if (view && !view->parentWidget() && !m_swappingLockViews && !isLockViewUp())
            m_cover->lift();
        // Queued so that the code taking the view down can finish first: willEnterForeground()
        // clears havePassView only after the removal, and a swap has its next view up by then.
        if (view && !view->parentWidget())
            QMetaObject::invokeMethod(this, &DeviceAppDelegate::lockViewsLeft, Qt::QueuedConnection);
    }
    return AppDelegate::eventFilter(watched, event);
}

// A hand-over of the lite edition's data waits for the user to unlock.
void DeviceAppDelegate::lockViewsLeft()
{
    if (havePassView() == 0 && !isLockViewUp() && liteHandOver().isWaitingForUnlock())
        liteHandOver().offerPending();
}
