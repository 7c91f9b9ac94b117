/*
 * Delivers a posted object to the handlers registered under its name, synchronously and in the
 * order they were added. One mutex guards the list, but handlers run outside it, from a copy made
 * at the start of the post. A flag on each shared registration carries a removal into posts
 * already under way.
 */
#include "platform/app/NotificationCenter.h"

#include <QMutexLocker>

#include <algorithm>

namespace platform {

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(QObject* observer, const QString& name, Handler handler)
{
    if (!observer || !handler)
        return;
    {
        QMutexLocker lock(&m_mutex);
        m_registrations.push_back(std::make_shared<Registration>(Registration{observer, name, std::move(handler)}));
    }
    // Unique, since an observer may register several times; direct, so its entries go while it is
    // being destroyed.
    connect(observer, &QObject::destroyed, this, qOverload<QObject*>(&NotificationCenter::removeObserver),
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
}

void NotificationCenter::removeObserver(QObject* observer)
{
    removeMatching(observer, nullptr);
}

void NotificationCenter::removeObserver(QObject* observer, const QString& name)
{
    removeMatching(observer, &name);
}

void NotificationCenter::post(const QString& name, const QVariant& object)
{
    std::vector<std::shared_ptr<Registration>> receivers;
    {
        QMutexLocker lock(&m_mutex);
        std::copy_if(m_registrations.begin(), m_registrations.end(), std::back_inserter(receivers),
                     [&](const std::shared_ptr<Registration>& r) { return r->name == name; });
    }
    for (const auto& registration : receivers) {
        // An observer removed by an earlier handler of this post hears nothing more.
        {
            QMutexLocker lock(&m_mutex);
            if (!registration->live)
                continue;
        }
        // No lock is held here, so a handler can add, remove or post; what it adds misses this
        // post.
        registration->handler(object);
    }
}

// A null name matches all of the observer's entries, while an empty string is still compared as a
// name.
void NotificationCenter::removeMatching(QObject* observer, const QString* name)
{
    QMutexLocker lock(&m_mutex);
    std::erase_if(m_registrations, [&](const std::shared_ptr<Registration>& r) {
        if (r->observer != observer || (name && r->name != *name))
            return false;
        r->live = false;
        return true;
    });
}

} // namespace platform
