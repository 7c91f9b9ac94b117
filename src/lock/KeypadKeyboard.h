#pragma once

#include <QObject>

#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

// The keyboard of a passcode keypad view: the view takes the focus when it
// shows, and digit keys (main row or keypad) and Backspace reach the keypad
// as the tag of the key they press.
class KeypadKeyboard : public QObject
{
public:
    // press gets the tag: 0 to 9, or -1 for delete.
    KeypadKeyboard(QWidget* view, std::function<void(int tag)> press);

    // The tag a key stands for, if any.
    static std::optional<int> tagForKey(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_view;
    std::function<void(int tag)> m_press;
};
