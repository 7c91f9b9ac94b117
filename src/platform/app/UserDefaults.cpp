/*
 * Stores settings through a QSettings object that is opened on first use and reopened when the
 * file name changes. The public calls reach it through settings() under one mutex; the typed
 * getters and setters go through objectForKey() and setObject(), which take the lock for them.
 */
#include "platform/app/UserDefaults.h"

#include "platform/app/Paths.h"

#include <QMutexLocker>
#include <QSettings>

namespace platform {

namespace {

QString standardFileName()
{
    return Paths::configFolder() + "/UserDefaults.ini";
}

} // namespace

UserDefaults& UserDefaults::standard()
{
    static UserDefaults defaults;
    return defaults;
}

UserDefaults::UserDefaults(const QString& fileName)
    : m_fixedFileName(fileName)
{
}

UserDefaults::~UserDefaults() = default;

// The caller must hold m_mutex, because this const method may replace the cached object. The
// returned reference is good only while the lock is held.
QSettings& UserDefaults::settings() const
{
    const QString fileName = m_fixedFileName.isEmpty() ? standardFileName() : m_fixedFileName;
    // The standard name is worked out on each call, so moving the config folder switches files
    // here. The old QSettings saves its pending changes as it is destroyed.
    if (!m_settings || m_settingsFileName != fileName) {
        m_settings = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
        m_settingsFileName = fileName;
    }
    return *m_settings;
}

QString UserDefaults::fileName() const
{
    QMutexLocker lock(&m_mutex);
    return settings().fileName();
}

qint64 UserDefaults::integerForKey(const QString& key) const
{
    // Takes no lock here: objectForKey() does, and the mutex is not recursive.
    return objectForKey(key).toLongLong();
}

void UserDefaults::setInteger(qint64 value, const QString& key)
{
    setObject(value, key);
}

QString UserDefaults::stringForKey(const QString& key) const
{
    const QVariant value = objectForKey(key);
    return value.isValid() ? value.toString() : QString();
}

QVariant UserDefaults::objectForKey(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    return settings().value(key);
}

void UserDefaults::setObject(const QVariant& value, const QString& key)
{
    QMutexLocker lock(&m_mutex);
    if (value.isValid())
        settings().setValue(key, value);
    else
        settings().remove(key);
}

void UserDefaults::removeObjectForKey(const QString& key)
{
    QMutexLocker lock(&m_mutex);
    settings().remove(key);
}

bool UserDefaults::synchronize()
{
    QMutexLocker lock(&m_mutex);
    QSettings& s = settings();
    s.sync();
    return s.status() == QSettings::NoError;
}

} // namespace platform
