#pragma once

#include "lock/HintSetScreen.h"

// The phone's the hint page of the first-launch wizard.
class HintSetController : public HintSetScreen
{
    Q_OBJECT

public:
    explicit HintSetController(QObject* parent = nullptr);

    QWidget* bgView() const { return m_bgView; }

    void viewDidLoad() override;

protected:
    void loadView() override;

private:
    QWidget* m_bgView = nullptr;
};
