#pragma once

#include "lock/WizardFormScreen.h"

namespace platform {
class TextField;
}

// Page 4 of the first-launch wizard: an optional hint, shown by the unlock
// screen after a wrong password. It keeps the wizard's copy of the field.
// The twins add layout.
class HintSetScreen : public WizardFormScreen
{
    Q_OBJECT

public:
    platform::TextField* hintField() const { return m_hintField; }

    void viewDidLoad() override;
    void initData();
    void enterApp();

    void textFieldDidEndEditing(platform::TextField* textField) override;
    bool textFieldShouldReturn(platform::TextField* textField) override;

protected:
    explicit HintSetScreen(QObject* parent = nullptr);

    static constexpr int PanelHeight = 110;
    void buildPanel(QWidget* panel);

private:
    platform::TextField* m_hintField = nullptr;
};
