#pragma once

#include "app/DeviceAppDelegate.h"

#include "browse/root/RootViewController.h"
#include "lock/ChageSPssController.h"
#include "lock/EnterPssController.h"
#include "lock/FirstIntroductController.h"
#include "platform/ui/NavigationController.h"

#include <QPointer>

class SelCategoryDelegate;

// The phone's delegate: the root screen in a navigation stack as the
// window's root, and the lock views laid straight onto the window above it.
class VelkinAppDelegate_iphone : public DeviceAppDelegate
{
    Q_OBJECT

public:
    explicit VelkinAppDelegate_iphone(const DataFolder& folder, QObject* parent = nullptr);
    ~VelkinAppDelegate_iphone() override;

    // Each made on first use and kept.
    RootViewController* rootController();
    // The passcode keypad in unlock mode.
    ChageSPssController* simpleController();
    EnterPssController* enterController();
    FirstIntroductController* introductController();

    void setControllViewFrame_isFull(bool full) override;
    RootHooks rootHooks() override;

    // The category overview's group button: the group manager, presented.
    void openGroupManager(const std::shared_ptr<Group>& selectGroup, qint64 selStly);

    // The lists' hand-over to the item editor.
    void openItem(platform::ViewController* from, const std::shared_ptr<Logitem>& item, const QString& caption) override;
    void startNewItem(platform::ViewController* from) override;
    void itemFavouriteChanged(const std::shared_ptr<Logitem>& item) override;

    void handOverToBrowser(const QUrl& url, const std::shared_ptr<Logitem>& item, qint64 mode) override;

    // The category selector "+" presents, and the new-item editor it opens.
    platform::ViewController* selCategyController();
    platform::ViewController* newItemEditor(const std::shared_ptr<Category_Plinvo>& category,
                                            SelCategoryDelegate* delegate);

protected:
    void installRootScreen() override;
    void refreshListsAfterUnlock() override;
    bool showsWindowBeforeInitData() const override { return false; }
    void dismissCoveringScreens() override;
    void layUp(LockView view) override;
    QList<platform::ViewController*> madeLockViews() const override;
    EnterPssScreen* madeMasterPasswordScreen() const override;
    void dropWizard() override;
    void resetRootScreen() override;
    void layUpMasterPasswordAfterHandOver() override;
    EditGroupScreen* newGroupScreen() override;

private:
    QPointer<RootViewController> m_rootController;
    QPointer<platform::NavigationController> m_rootNavigation;
    QPointer<ChageSPssController> m_simpleController;
    QPointer<EnterPssController> m_enterController;
    QPointer<FirstIntroductController> m_introductController;
};
