#pragma once

#include <QObject>

#include <functional>
#include <vector>

namespace platform {

// Observer blocks keyed by their owner: registering again for an owner
// replaces its block. notify() never calls a block at once: it posts one
// call to the event loop of the list's thread, and further notifications
// before that call runs are folded into it.
class ObserverList : public QObject
{
    Q_OBJECT

public:
    using Block = std::function<void()>;

    void add(const void* owner, Block block);
    void remove(const void* owner);
    bool isEmpty() const { return m_observers.empty(); }

    void notify();

private:
    void deliver();

    struct Observer
    {
        const void* owner;
        Block block;
    };
    std::vector<Observer> m_observers;
    bool m_posted = false;
};

} // namespace platform
