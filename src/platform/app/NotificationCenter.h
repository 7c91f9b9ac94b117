#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Named notifications delivered synchronously, on the posting thread, to
// every observer registered for the name, in the order they were added.
// An observer is removed when its QObject is destroyed.
class NotificationCenter : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const QVariant& object)>;

    NotificationCenter() = default;
    static NotificationCenter& defaultCenter();

    void addObserver(QObject* observer, const QString& name, Handler handler);
    void removeObserver(QObject* observer);
    void removeObserver(QObject* observer, const QString& name);
    void post(const QString& name, const QVariant& object = {});

private:
    struct Registration
    {
        QObject* observer;
        QString name;
        Handler handler;
        bool live = true;
    };

    // With no name, every registration of the observer.
    void removeMatching(QObject* observer, const QString* name);

    QMutex m_mutex;
    std::vector<std::shared_ptr<Registration>> m_registrations;
};

} // namespace platform
