#pragma once

#include "sync/SdropboxScreen.h"

// The tablet's cloud-sync screen, pushed in the settings pane with a title
// bar whose back control pops it. The service's login it puts up is handed
// to the delegate, so that putting up the lock dismisses it.
class SdropboxController_ipad : public SdropboxScreen
{
    Q_OBJECT

public:
    explicit SdropboxController_ipad(const SyncContext& sync, QObject* parent = nullptr);

    // Pops the screen, animated.
    void cancel() override;

protected:
    void loadView() override;
    void didSwitchOn() override;
};
