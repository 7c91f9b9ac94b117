#pragma once

#include "lock/security/PassSelectController.h"

class LockServices;

class QLabel;

// The tablet's option picker: the title in its own title bar, with a back
// control.
class PassSelectController_ipad : public PassSelectController
{
    Q_OBJECT

public:
    explicit PassSelectController_ipad(LockServices& lock, int stlyMode = PassSelectLogic::AttemptTimes,
                                       QObject* parent = nullptr);

    QLabel* naviLbel() const { return m_naviLbel; }

protected:
    QWidget* makeTitleBar() override;
    void showTitle(const QString& title) override;

private:
    QLabel* m_naviLbel = nullptr;
};
