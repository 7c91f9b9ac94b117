#pragma once

#include "sync/SyncMenuScreen.h"

// The tablet's Sync menu, pushed in the settings pane with a title bar whose
// back control pops it. Asked to, it comes up with the cloud-sync screen
// already pushed over it.
class SyncViewController_ipad2 : public SyncMenuScreen
{
    Q_OBJECT

public:
    explicit SyncViewController_ipad2(const SyncContext& sync, QObject* parent = nullptr);

    bool needPush() const { return m_needPush; }
    // Set before the menu is pushed: push the cloud-sync screen at once.
    void setNeedPush(bool needPush) { m_needPush = needPush; }
    // Pops the menu, animated.
    void back();

    void viewDidAppear(bool animated) override;

protected:
    void loadView() override;
    platform::ViewController* cloudScreen() override;
    platform::ViewController* backupScreen() override;

private:
    bool m_needPush = false;
    bool m_pushed = false;
};
