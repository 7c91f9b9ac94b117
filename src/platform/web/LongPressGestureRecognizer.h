#pragma once

#include "platform/web/GestureRecognizer.h"

#include <QTimer>

namespace platform {

// A press held still: begins once the pointer has stayed down for the
// minimum duration without moving further than the allowable movement from
// where it went down; then every move is a change and letting go ends it.
class LongPressGestureRecognizer : public GestureRecognizer
{
    Q_OBJECT

public:
    explicit LongPressGestureRecognizer(QWidget* view);

    // Seconds; 0.5 unless set.
    double minimumPressDuration() const { return m_minimumPressDuration; }
    void setMinimumPressDuration(double seconds) { m_minimumPressDuration = seconds; }
    // Points; 10 unless set.
    double allowableMovement() const { return m_allowableMovement; }
    void setAllowableMovement(double points) { m_allowableMovement = points; }

protected:
    void pointerPressed(QPointF location, qint64 time) override;
    void pointerMoved(QPointF location, qint64 time) override;
    void pointerReleased(QPointF location, qint64 time) override;
    void pointerCancelled() override;

private:
    double m_minimumPressDuration = 0.5;
    double m_allowableMovement = 10;
    QPointF m_pressedAt;
    QTimer m_hold;
};

} // namespace platform
