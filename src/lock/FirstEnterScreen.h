#pragma once

#include "lock/WizardFormScreen.h"

namespace platform {
class ImageView;
class TextField;
}

// Page 3 of the first-launch wizard: the master password, typed twice, with
// a verdict mark beside each field. It keeps the wizard's copies of both
// fields and moves the wizard on once they match. The twins add layout.
class FirstEnterScreen : public WizardFormScreen
{
    Q_OBJECT

public:
    platform::TextField* firstField() const { return m_firstField; }
    platform::ImageView* firstImageV() const { return m_firstImageV; }
    platform::TextField* secondField() const { return m_secondField; }
    platform::ImageView* secondImageV() const { return m_secondImageV; }

    void initData();
    void checkFirstField();
    void checkSecondField();
    void enterApp();
    // Settles the wizard on its current page without animation.
    void a();

    void textFieldDidBeginEditing(platform::TextField* textField) override;
    void textFieldDidEndEditing(platform::TextField* textField) override;
    bool textFieldShouldReturn(platform::TextField* textField) override;

protected:
    explicit FirstEnterScreen(QObject* parent = nullptr);

    // The two fields and their marks, laid into a panel 320 points wide and
    // PanelHeight high.
    static constexpr int PanelHeight = 160;
    void buildPanel(QWidget* panel);

private:
    static void showMark(platform::ImageView* mark, bool acceptable);

    platform::TextField* m_firstField = nullptr;
    platform::ImageView* m_firstImageV = nullptr;
    platform::TextField* m_secondField = nullptr;
    platform::ImageView* m_secondImageV = nullptr;
};
