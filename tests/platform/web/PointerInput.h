/*
 * Builds mouse events with timestamps chosen by the test and hands them directly to one widget,
 * without the window system. Delivery is synchronous, so whatever the widget or its event filters
 * do has happened when a step returns.
 */
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Mouse steps sent straight to a widget, with the times the gestures measure.
class PointerInput
{
public:
    explicit PointerInput(QWidget* target)
        : m_target(target)
    {
    }

    // The first button is the one that changed, the second the set held afterwards: a move changes
    // none but keeps the left one down, a release leaves none.
    void press(QPointF at, quint64 time) { send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, time); }
    void move(QPointF to, quint64 time) { send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, time); }
    void release(QPointF at, quint64 time) { send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, time); }

private:
    void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons, quint64 time)
    {
        QMouseEvent event(type, at, m_target->mapToGlobal(at), button, buttons, Qt::NoModifier);
        event.setTimestamp(time);
        QApplication::sendEvent(m_target, &event);
    }

    QWidget* m_target;
};

// A widget that counts the mouse steps reaching it.
class CountingWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    int presses = 0;
    int moves = 0;
    int releases = 0;

protected:
    // Does not call QWidget's handler, which would ignore the event and let it travel on to the
    // parent.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseMoveEvent(QMouseEvent*) override { ++moves; }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};
