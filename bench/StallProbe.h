#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

// The longest time between two ticks of a 1 ms timer: how long the loop was busy.
class StallProbe
{
public:
    StallProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 stall = m_clock.restart();
            if (stall > kLong)
                ++m_longStalls;
            if (stall > m_longest) {
                m_longest = stall;
                m_longestEndedAt = m_since.elapsed();
            }
        });
        m_clock.start();
        m_since.start();
        m_timer.start(1);
    }
    // Counts the stretch since the last tick too.
    qint64 longestMs() const { return std::max(m_longest, m_clock.elapsed()); }
    // How many stretches between ticks took over kLong ms: one outlier
    // or a pattern.
    int longStalls() const { return m_longStalls; }
    static constexpr qint64 kLong = 20;
    // When the longest stall ended, in ms since the probe started.
    qint64 longestEndedAtMs() const { return m_longest >= m_clock.elapsed() ? m_longestEndedAt : m_since.elapsed(); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
    qint64 m_longestEndedAt = 0;
    int m_longStalls = 0;
};
