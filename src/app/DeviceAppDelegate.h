#pragma once

#include "app/AppDelegate.h"
#include "browse/ItemEditorOpener.h"
#include "edit/EditContext.h"
#include "newitem/NewItemContext.h"
#include "settings/SettingContext.h"
#include "shared/RootHooks.h"

#include <memory>

class EditGroupScreen;
class EnterPssScreen;
class Logitem;

class QWidget;

namespace platform {
class FocusReturn;
class ScreenCover;
class ViewController;
class Window;
} // namespace platform

// What the phone and tablet delegates share: the launch of the device, the
// choice between wizard and lock, the lock cycle on going to the background,
// on idle time-out and on return, and what a URL does to the lock. The twins
// own the screens and say where each lock view goes.
//
// A new lock puts up the lock view the lock cycle's table asks for, also over
// one already up; only the master password stays while a lock-out runs or
// after the hand-over from three wrong passcodes, where the keypad would step
// around it, and the wizard stays. Only an app that was unlocked as it left
// may come back without a password. A URL never takes a lock view down.
class DeviceAppDelegate : public AppDelegate, public ItemEditorOpener
{
    Q_OBJECT

public:
    enum class LockView { MasterPassword, Passcode, Wizard };

    ~DeviceAppDelegate() override;

    platform::Window* window() const { return m_window.get(); }

    // The lock screen is up in the first frame, read from the settings row
    // alone; the rest of the store, its repairs and the root screen's lists
    // under the lock follow right after that frame.
    bool didFinishLaunchingWithOptions(const QVariantMap& launchOptions) override;
    void finishLaunch() override;
    bool isLaunchFinished() const { return m_launchFinished; }
    // An unlock typed before the launch finished finds it finished; then the
    // device refreshes its lists.
    void refreshAfterUnlock() final;
    bool openURL(const QUrl& url) override;
    void didEnterBackground() override;
    void willEnterForeground() override;

    void initData() override;
    void addPassword() override;
    void removeAllPassView() override;
    void simpPassToPlinvo() override;
    void PlinvoToIntroduct() override;
    void networkBack_openURL(const QUrl& url);

    // Whether a lock view or the wizard is on screen.
    bool isLockViewUp() const;

    // What the item editor and the group manager ask of the root screen.
    virtual RootHooks rootHooks() = 0;
    // What the item editor screens are given.
    EditContext editContext();
    // What the category selector and the choosers are given; the devices add
    // where a new item's editor goes.
    NewItemContext newItemContext();
    // What the settings screens are given; the device adds its own screens.
    SettingContext settingContext();

    // An item's "Open": the browser loads url and, when item is given,
    // fills the loaded page from it in fill mode mode.
    virtual void handOverToBrowser(const QUrl& url, const std::shared_ptr<Logitem>& item, qint64 mode) = 0;

protected:
    DeviceAppDelegate(const DataFolder& folder, std::unique_ptr<platform::Window> window, QObject* parent = nullptr);

    // Makes the root screen and puts it in the window, lists and all.
    virtual void installRootScreen() = 0;
    virtual void refreshListsAfterUnlock() = 0;
    // Puts up, before the first frame, what the lock views lie in, when that
    // is not the window itself. Reads nothing past the settings row.
    virtual void hostLockViews() {}
    // The tablet shows its window before deciding between wizard and lock.
    virtual bool showsWindowBeforeInitData() const = 0;
    // Closes what may cover a lock view: the browser's print panel and, on
    // tablets, popovers, presented screens and the cloud login screen.
    virtual void dismissCoveringScreens() = 0;
    virtual void layUp(LockView view) = 0;
    // The lock views made so far, in the order they are taken down.
    virtual QList<platform::ViewController*> madeLockViews() const = 0;
    // The master-password screen, when it has been made.
    virtual EnterPssScreen* madeMasterPasswordScreen() const = 0;
    // Drops the wizard so the next one starts afresh.
    virtual void dropWizard() = 0;
    // Replaces the root screen, and every screen it holds, by a new one.
    virtual void resetRootScreen() = 0;
    // The master password asked after wrong passcodes or the wizard.
    virtual void layUpMasterPasswordAfterHandOver();
    // The device's group manager, not yet set up.
    virtual EditGroupScreen* newGroupScreen() = 0;
    // The group manager with the choice so far, as a filter of the overview
    // (canSelAll) or as the item editor's picker; its answer goes to delegate.
    EditGroupScreen* groupScreen(getGroupDelegate* delegate, const std::shared_ptr<Group>& group, qint64 selStly,
                                 bool canSelAll, qint64 backStly);

    // Lock views report here when they leave the screen.
    void watchLockView(platform::ViewController* controller);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lockViewsLeft();
    void show(LockView view);
    void coverBeneathLockView(const platform::FocusReturn& focusBeneath);
    // Whether the lock view up now stays for a new lock that asks for `wanted`.
    bool keepsShownLockView(LockView wanted) const;

    std::unique_ptr<platform::Window> m_window;
    LockView m_shownLockView = LockView::MasterPassword;
    bool m_unlockedWhenLeaving = false;
    bool m_launchFinished = false;
    platform::ScreenCover* m_cover;
    // Set while one lock view gives way to another: what is beneath stays
    // covered.
    bool m_swappingLockViews = false;
};
