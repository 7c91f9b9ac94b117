#pragma once

#include "sync/BackUpAndRestoreScreen.h"

#include <functional>

namespace platform {
class Button;
}

// The Backup & Restore screen that the phone's Sync menu pushes and that the
// first-launch wizard shows on both devices. Inside the wizard it has a close
// button: on a phone it slides the screen away, on a tablet it runs the
// wizard's own close action.
class BackUpAndRestoreViewController : public BackUpAndRestoreScreen
{
    Q_OBJECT

public:
    BackUpAndRestoreViewController(const ScreenContext& screens, WifiBackup& backup, QObject* parent = nullptr);

    // Set by the presenter before the view loads: 1 inside the wizard.
    void setIsIntroduce(qint64 isIntroduce) { m_isIntroduce = isIntroduce; }
    qint64 isIntroduce() const { return m_isIntroduce; }
    // What the close button does on a tablet inside the wizard.
    void setDoCancel_ipad(std::function<void()> action) { m_doCancel_ipad = std::move(action); }

    platform::Button* cancelBtn() const { return m_cancelBtn; }

    void viewDidLoad() override;
    // On a phone: slides the view down out of sight and takes it away. On a
    // tablet the wizard closes the screen itself, so nothing happens.
    void cancel();

protected:
    void loadView() override;

private:
    qint64 m_isIntroduce = 0;
    std::function<void()> m_doCancel_ipad;
    platform::Button* m_cancelBtn = nullptr;
};
