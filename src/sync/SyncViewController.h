#pragma once

#include "sync/SyncMenuScreen.h"

// The phone's Sync menu, pushed from the settings screen.
class SyncViewController : public SyncMenuScreen
{
    Q_OBJECT

public:
    explicit SyncViewController(const SyncContext& sync, QObject* parent = nullptr);

    void viewDidLoad() override;

protected:
    void loadView() override;
    platform::ViewController* cloudScreen() override;
    platform::ViewController* backupScreen() override;
};
