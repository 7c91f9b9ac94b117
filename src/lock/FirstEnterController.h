#pragma once

#include "lock/FirstEnterScreen.h"

// The phone's the master-password page of the first-launch wizard.
class FirstEnterController : public FirstEnterScreen
{
    Q_OBJECT

public:
    explicit FirstEnterController(QObject* parent = nullptr);

    QWidget* bgView() const { return m_bgView; }

    void viewDidLoad() override;

protected:
    void loadView() override;

private:
    QWidget* m_bgView = nullptr;
};
