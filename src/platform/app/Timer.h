#pragma once

class QObject;

#include <functional>
#include <memory>

namespace platform {

struct TimerState;

// A scheduled timer. The handle owns its timer: dropping or reassigning the
// handle invalidates it, so a callback never outlives the object holding the
// handle. A callback may invalidate its own timer, drop its handle or
// schedule new timers. Main thread only.
class Timer
{
public:
    Timer() = default;
    Timer(Timer&& other) noexcept;
    Timer& operator=(Timer&& other) noexcept;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    // Fires after `seconds`, and every `seconds` after that when it repeats.
    static Timer scheduled(double seconds, bool repeats, std::function<void()> callback);

    // Runs the callback once after `seconds`, unless `context` (when given)
    // has been destroyed by then.
    static void performAfterDelay(double seconds, QObject* context, std::function<void()> callback);

    void invalidate();
    bool isValid() const;

private:
    std::shared_ptr<TimerState> m_state;
};

} // namespace platform
