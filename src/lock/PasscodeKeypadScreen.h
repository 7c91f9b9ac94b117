#pragma once

#include "lock/SimplePassKeypad.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

#include <array>

class LockServices;

class QLabel;
class SetSPssController;

namespace platform {
class Button;
class ImageView;
}

// A four-digit passcode keypad as every keypad screen shows it: prompt, four
// dots, error text and the keys. The screens add their layout and what a
// flow does between steps.
class PasscodeKeypadScreen : public platform::ViewController
{
    Q_OBJECT

public:
    static constexpr int PanelWidth = 320;
    static constexpr int PanelHeight = 400;

    int mode() const { return m_keypad.mode(); }
    void setMode(int mode) { m_keypad.setMode(mode); }
    int selIndex() const { return m_keypad.selIndex(); }
    void setSelIndex(int step) { m_keypad.setSelIndex(step); }
    QString inputStr() const { return m_keypad.inputStr(); }
    // The settings screen that started an add or change flow.
    SetSPssController* setSPassContor() const;
    void setSetSPassContor(SetSPssController* controller);

    platform::ImageView* imageV(int number) const { return m_dots.at(number - 1); }
    QLabel* nextLbel() const { return m_nextLbel; }
    QLabel* tipLbel() const { return m_tipLbel; }
    // The key of a tag: 0 to 9, or -1 for delete.
    platform::Button* keyForTag(int tag) const;

    // Digit keys and Backspace reach the keypad from now on.
    void takeKeyboardFocus();

    void initData();
    void doGetNumber(platform::Button* sender);
    void showImageV(int count);

protected:
    LockServices& m_lock;

    explicit PasscodeKeypadScreen(LockServices& lock, QObject* parent = nullptr);

    // Builds prompt, dots, error text and keys inside a panel of
    // PanelWidth by PanelHeight points on the screen's view; the view takes
    // the keyboard focus when it shows, and digit keys and Backspace press
    // the keys as a tap does.
    void buildKeypad(QWidget* view, QWidget* panel);
    // Sets the prompt and error texts for the mode and step.
    void setTexts();
    // The title of an add or change flow.
    QString flowTitle() const { return m_keypad.title(); }

    // A new keypad of the same kind for the next step of a flow.
    virtual PasscodeKeypadScreen* makeNextKeypad() { return nullptr; }
    // Returns to the settings screen that started the flow.
    void back();

private:
    QString currentSPass() const;
    void pushStep(int step);
    void handle(SimplePassKeypad::Result result);
    void showError();
    void unlocked();

    SimplePassKeypad m_keypad;
    QPointer<SetSPssController> m_setSPassContor;
    std::array<platform::ImageView*, 4> m_dots{};
    QLabel* m_nextLbel = nullptr;
    QLabel* m_tipLbel = nullptr;
    QList<platform::Button*> m_keys;
};
