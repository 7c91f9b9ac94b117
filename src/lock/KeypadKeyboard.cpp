/*
 * Turns key presses on a keypad view into the tags of its buttons through an event filter, and
 * passes on the keys it does not use.
 */
#include "lock/KeypadKeyboard.h"

#include <QKeyEvent>
#include <QWidget>

// The view is the parent, so this object lives as long as the view it filters.
KeypadKeyboard::KeypadKeyboard(QWidget* view, std::function<void(int tag)> press)
    : QObject(view)
    , m_view(view)
    , m_press(std::move(press))
{
    m_view->setFocusPolicy(Qt::StrongFocus);
    m_view->installEventFilter(this);
}

std::optional<int> KeypadKeyboard::tagForKey(const QKeyEvent& event)
{
    // Shift stays allowed: some layouts need it for the main row's digits.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const int key = event.key();
    // Qt's digit key codes are consecutive, so Key_7 gives 7. The number pad sends the same codes
    // with a modifier that is not refused above.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    if (key == Qt::Key_Backspace)
        return -1;
    return std::nullopt;
}

bool KeypadKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_view)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Show) {
        QWidget* focus = m_view->window()->focusWidget();
        // A child of the view that already has the focus keeps it.
        if (focus != m_view && !m_view->isAncestorOf(focus))
            m_view->setFocus(Qt::OtherFocusReason);
    } else if (event->type() == QEvent::KeyPress) {
        if (const std::optional<int> tag = tagForKey(*static_cast<QKeyEvent*>(event))) {
            m_press(*tag);
            // Consumes the key, so it is not handled a second time.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
