#pragma once

#include "sync/BackUpAndRestoreScreen.h"

// The Backup & Restore screen that the tablet's Sync menu pushes, with a
// title bar whose back control pops it.
class BackUpAndRestoreViewController_ipad2 : public BackUpAndRestoreScreen
{
    Q_OBJECT

public:
    BackUpAndRestoreViewController_ipad2(const ScreenContext& screens, WifiBackup& backup,
                                         QObject* parent = nullptr);

    void viewDidLoad() override;
    // Pops the screen, animated.
    void cancel();

protected:
    void loadView() override;
};
