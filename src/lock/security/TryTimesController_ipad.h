#pragma once

#include "lock/security/TryTimesController.h"

class LockServices;

// The tablet's Limit Attempts screen: its own title bar with a back control;
// it opens the tablet picker.
class TryTimesController_ipad : public TryTimesController
{
    Q_OBJECT

public:
    explicit TryTimesController_ipad(LockServices& lock, QObject* parent = nullptr);

    void viewDidLoad() override {}

protected:
    QWidget* makeTitleBar() override;
    platform::ViewController* makePicker(int mode) override;
};
