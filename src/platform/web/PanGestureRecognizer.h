#pragma once

#include "platform/web/GestureRecognizer.h"

#include <deque>
#include <utility>

namespace platform {

// A drag: begins once the pointer has moved 10 points from where it went
// down, changes with every further move and ends when it is let go.
class PanGestureRecognizer : public GestureRecognizer
{
    Q_OBJECT

public:
    explicit PanGestureRecognizer(QWidget* view);

    // From where the pointer went down to where it is, in points.
    QPointF translationInView() const;
    // Points per second over the last tenth of a second of the drag; at
    // the end, how fast the pointer moved as it was let go.
    QPointF velocityInView() const;

protected:
    void pointerPressed(QPointF location, qint64 time) override;
    void pointerMoved(QPointF location, qint64 time) override;
    void pointerReleased(QPointF location, qint64 time) override;
    void pointerCancelled() override;

private:
    void sample(QPointF location, qint64 time);

    bool m_tracking = false;
    QPointF m_pressedAt;
    std::deque<std::pair<qint64, QPointF>> m_recent; // (time, location)
};

} // namespace platform
