#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// One scheduled timer or delayed perform, shared by its Timer handle and the queue.
struct TimerState
{
    std::function<void()> callback;
    qint64 intervalMs = 0;
    bool repeats = false;
    bool valid = true;
    // A delayed perform tied to an object fires only while that object lives.
    bool bound = false;
    QPointer<QObject> context;
    int qtTimerId = 0;   // real mode
    qint64 dueMs = 0;    // manual mode, on the manual clock's elapsed count
    quint64 order = 0;   // breaks ties between timers due at the same time
};

// Runs the app's timers: on the Qt event loop in real mode, from
// Clock::advance in manual mode. Main thread only.
class TimerQueue : public QObject
{
    Q_OBJECT

public:
    static TimerQueue& instance();

    void add(const std::shared_ptr<TimerState>& timer);
    // Invalidates the timer and drops it from the queue; a second call does nothing.
    void retire(TimerState& timer);
    void rearmAll();

    // Manual mode: the valid timer due first at or before the given elapsed
    // time, or none.
    std::shared_ptr<TimerState> nextDue(qint64 untilMs) const;
    void fire(const std::shared_ptr<TimerState>& timer);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    TimerQueue() = default;
    void arm(TimerState& timer);
    void disarm(TimerState& timer);

    std::vector<std::shared_ptr<TimerState>> m_timers;
    quint64 m_nextOrder = 0;
};

} // namespace platform
