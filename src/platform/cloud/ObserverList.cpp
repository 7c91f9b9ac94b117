#include "platform/cloud/ObserverList.h"

#include <QMetaObject>
#include <QPointer>

#include <algorithm>

namespace platform {

void ObserverList::add(const void* owner, Block block)
{
    if (!block)
        return;
    const auto it = std::find_if(m_observers.begin(), m_observers.end(),
                                 [&](const Observer& o) { return o.owner == owner; });
    if (it != m_observers.end())
        it->block = std::move(block);
    else
        m_observers.push_back({owner, std::move(block)});
}

void ObserverList::remove(const void* owner)
{
    std::erase_if(m_observers, [&](const Observer& o) { return o.owner == owner; });
}

void ObserverList::notify()
{
    if (m_posted || m_observers.empty())
        return;
    m_posted = true;
    QMetaObject::invokeMethod(this, &ObserverList::deliver, Qt::QueuedConnection);
}

void ObserverList::deliver()
{
    m_posted = false;
    // A block may add or remove observers: each owner registered when the
    // call began is looked up again just before its turn.
    std::vector<const void*> owners;
    for (const Observer& observer : m_observers)
        owners.push_back(observer.owner);
    const QPointer<ObserverList> alive(this);
    for (const void* owner : owners) {
        if (!alive)
            return; // a block ended the list's owner
        const auto it = std::find_if(m_observers.begin(), m_observers.end(),
                                     [&](const Observer& o) { return o.owner == owner; });
        if (it != m_observers.end()) {
            const Block block = it->block;
            block();
        }
    }
}

} // namespace platform
