#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>

class QEvent;
class QWidget;

namespace platform {

// Recognizes one gesture of the mouse or a finger on a view. It watches the
// view and every widget inside it, also those made later: the web engine
// makes its input widget with the first page and a new one when a page moves
// to another process. It only looks: every event goes on unchanged, so
// neither a page's scripts nor other recognizers can keep it from seeing a
// gesture, and it keeps nothing from them unless it cancels touches in the
// view.
class GestureRecognizer : public QObject
{
    Q_OBJECT

public:
    enum class State { Possible, Began, Changed, Ended, Cancelled, Failed };

    // Watches view from now on; view owns the recognizer.
    explicit GestureRecognizer(QWidget* view);

    QWidget* view() const { return m_view; }
    State state() const { return m_state; }
    // Where the pointer is, in the view's coordinates.
    QPointF locationInView() const { return m_location; }
    // Whether the rest of a mouse press the gesture took over is kept from
    // the view, so that letting go there is no click. False unless set.
    // Touches need nothing: the engine makes no tap of a touch held long.
    bool cancelsTouchesInView() const { return m_cancelsTouchesInView; }
    void setCancelsTouchesInView(bool cancels) { m_cancelsTouchesInView = cancels; }

    // What the gesture is made with: a finger on the screen (Direct) or a
    // mouse (Pointer). Both unless set.
    enum class TouchType { Direct = 0x1, Pointer = 0x2 };
    Q_DECLARE_FLAGS(TouchTypes, TouchType)
    TouchTypes allowedTouchTypes() const { return m_allowedTouchTypes; }
    void setAllowedTouchTypes(TouchTypes types) { m_allowedTouchTypes = types; }

signals:
    // The gesture began, changed, ended or was cancelled: see state().
    void recognized(platform::GestureRecognizer* recognizer);

protected:
    // Pointer steps in the view's coordinates; time in milliseconds.
    virtual void pointerPressed(QPointF location, qint64 time) = 0;
    virtual void pointerMoved(QPointF location, qint64 time) = 0;
    virtual void pointerReleased(QPointF location, qint64 time) = 0;
    // The system took the touch away.
    virtual void pointerCancelled() = 0;

    bool isInProgress() const { return m_state == State::Began || m_state == State::Changed; }
    // Tells the gesture's steps (all but Possible and Failed) to the listeners.
    void setState(State state);
    void setLocation(QPointF location) { m_location = location; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* widget);
    bool isRepeat(const QEvent* event, QPointF globalPosition);

    QPointer<QWidget> m_view;
    State m_state = State::Possible;
    QPointF m_location;
    bool m_cancelsTouchesInView = false;
    TouchTypes m_allowedTouchTypes = TouchTypes(TouchType::Direct) | TouchType::Pointer;
    // The last event seen: an event a child leaves to its parent passes the
    // filter again, as a copy.
    int m_lastType = 0;
    quint64 m_lastTime = 0;
    QPoint m_lastGlobalPosition;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GestureRecognizer::TouchTypes)

} // namespace platform
