#pragma once

#include <QEvent>
#include <QObject>
#include <QPointF>

#include <functional>

namespace platform {

// The one application-wide hook that sees every user input event (taps,
// drags, keys, touches, wheel) sent to any widget before the widget gets
// it. An event passed up from child to parent is seen once. The hook never
// stops an event.
class EventHook : public QObject
{
    Q_OBJECT

public:
    // The shared hook; the first call installs it on the application.
    static EventHook* shared();

    // Called for each input event; one listener (the last set wins).
    void setListener(std::function<void()> listener);

    static bool isUserInput(const QEvent* event);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    EventHook();
    bool isPassedOn(const QEvent* event) const;
    void remember(const QEvent* event);

    std::function<void()> m_listener;
    const QEvent* m_lastEvent = nullptr;
    QEvent::Type m_lastType = QEvent::None;
    quint64 m_lastTimestamp = 0;
    QPointF m_lastGlobal;
};

} // namespace platform
