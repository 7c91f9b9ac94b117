#pragma once

#include "app/DeviceAppDelegate.h"

#include "browse/root/MainViewController_ipad.h"
#include "lock/EnterPssController_ipad.h"
#include "lock/FirstIntroductController_ipad.h"
#include "lock/SimlpPssController_ipad.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

// The tablet's delegate: the main screen as the window's root, host of the
// lock views, which it adds as its children and lays out for the orientation.
class TarnelAppDelegate_ipad : public DeviceAppDelegate
{
    Q_OBJECT

public:
    explicit TarnelAppDelegate_ipad(const DataFolder& folder, QObject* parent = nullptr);
    ~TarnelAppDelegate_ipad() override;

    // Each made on first use and kept.
    MainViewController_ipad* mainView();
    SimlpPssController_ipad* simlpController();
    EnterPssController_ipad* enterView();
    FirstIntroductController_ipad* firstIntroductView();

    RootHooks rootHooks() override;

    // The category overview's group button: the group manager, pushed in
    // the category pane.
    void openGroupManager(const std::shared_ptr<Group>& selectGroup, qint64 selStly);

    // The lists' hand-over to the item editor: the editor in the right pane.
    void openItem(platform::ViewController* from, const std::shared_ptr<Logitem>& item, const QString& caption) override;
    void startNewItem(platform::ViewController* from) override;
    void itemFavouriteChanged(const std::shared_ptr<Logitem>& item) override;
    // A tablet item editor for the item, or a new item of the category.
    EditLogItemScreen_ipad* makeItemEditor(const std::shared_ptr<Logitem>& item,
                                           const std::shared_ptr<Category_Plinvo>& category, bool isEdit);
    void handOverToBrowser(const QUrl& url, const std::shared_ptr<Logitem>& item, qint64 mode) override;
    // The category selector of the centre panel.
    SelCategyScreen_ipad* selCategyController();

    // The cloud service's login screen while the sync screen links an
    // account; a lock dismisses it.
    platform::ViewController* dropBoxView() const { return m_dropBoxView; }
    void setDropBoxView(platform::ViewController* controller) override { m_dropBoxView = controller; }

protected:
    void installRootScreen() override;
    void refreshListsAfterUnlock() override;
    bool showsWindowBeforeInitData() const override { return true; }
    // The lock views lie in the main screen, put up with its panes held.
    void hostLockViews() override;
    void dismissCoveringScreens() override;
    void layUp(LockView view) override;
    QList<platform::ViewController*> madeLockViews() const override;
    EnterPssScreen* madeMasterPasswordScreen() const override;
    void dropWizard() override;
    void resetRootScreen() override;
    EditGroupScreen* newGroupScreen() override;

private:
    bool isLandscape();

    QPointer<MainViewController_ipad> m_mainView;
    QPointer<SimlpPssController_ipad> m_simlpController;
    QPointer<EnterPssController_ipad> m_enterView;
    QPointer<FirstIntroductController_ipad> m_firstIntroductView;
    QPointer<platform::ViewController> m_dropBoxView;
};
