#pragma once

#include "lock/EnterPssLogic.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/ViewController.h"

class LockServices;

class QLabel;
class QWidget;

namespace platform {
class Button;
class ImageView;
class TextField;
}

// The master-password unlock screen as the phone and the tablet show it: the
// entry panel with its field, enter button and hint, and the lock-out panel
// with its countdown. The twins add their layout and their list refresh.
class EnterPssScreen : public platform::ViewController, public platform::TextFieldDelegate
{
    Q_OBJECT

public:
    // The panel of entry and lock-out, laid into a 320 by 237 point area.
    static constexpr int PanelWidth = 320;
    static constexpr int PanelHeight = 237;

    QWidget* inputView() const { return m_inputView; }
    platform::TextField* enterField() const { return m_enterField; }
    platform::Button* goBtn() const { return m_goBtn; }
    QLabel* hinitLbel() const { return m_hinitLbel; }
    QWidget* lockView() const { return m_lockView; }
    QLabel* showTimeLbel() const { return m_showTimeLbel; }
    EnterPssLogic* logic() { return &m_logic; }

    void initData();
    void enterApp();
    bool isEnterEnabled() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    bool textField_shouldChangeCharactersInRange_replacementString(platform::TextField* textField,
                                                                  platform::TextRange range,
                                                                  const QString& replacement) override;
    bool textFieldShouldReturn(platform::TextField* textField) override;

protected:
    explicit EnterPssScreen(LockServices& lock, QObject* parent = nullptr);

    // Builds the entry and lock-out panels inside panel.
    void buildPanel(QWidget* panel);

private:
    void setEnterEnabled(bool enabled);
    void showWrongEntry(const EnterPssLogic::Outcome& outcome);
    void startLockOutLook();
    void endLockOutLook();
    void showNotice(const QString& message);

    LockServices& m_lock;
    EnterPssLogic m_logic;
    QWidget* m_inputView = nullptr;
    platform::TextField* m_enterField = nullptr;
    platform::Button* m_goBtn = nullptr;
    QLabel* m_hinitLbel = nullptr;
    QWidget* m_lockView = nullptr;
    QLabel* m_showTimeLbel = nullptr;
};
