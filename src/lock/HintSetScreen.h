#pragma once

#include "lock/FirstIntroductScreen.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

namespace platform {
class TextField;
}

// Page 4 of the first-launch wizard: an optional hint, shown by the unlock
// screen after a wrong password. It keeps the wizard's copy of the field.
// The twins add layout.
class HintSetScreen : public platform::ViewController, public platform::TextFieldDelegate
{
    Q_OBJECT

public:
    platform::TextField* hintField() const { return m_hintField; }

    FirstIntroductScreen* firstIntroController() const { return m_firstIntroController; }
    void setFirstIntroController(FirstIntroductScreen* wizard) { m_firstIntroController = wizard; }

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
    QPointer<FirstIntroductScreen> m_firstIntroController;
    platform::TextField* m_hintField = nullptr;
};
