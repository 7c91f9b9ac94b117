#pragma once

#include <QMutex>
#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

namespace platform {

// Key-value settings kept in an INI file. The standard defaults live in the
// config folder (never inside Documents) and follow Paths when it moves.
// Values read back from the file after a restart come as text, except lists,
// bytes and dates, which keep their type; the typed getters convert.
class UserDefaults
{
public:
    static UserDefaults& standard();

    explicit UserDefaults(const QString& fileName);
    ~UserDefaults();

    QString fileName() const;

    // 0 when absent or not a number.
    qint64 integerForKey(const QString& key) const;
    void setInteger(qint64 value, const QString& key);
    // A null text when absent.
    QString stringForKey(const QString& key) const;
    // An invalid variant when absent.
    QVariant objectForKey(const QString& key) const;
    // An invalid variant removes the key.
    void setObject(const QVariant& value, const QString& key);
    void removeObjectForKey(const QString& key);
    // Writes pending changes to the file and reads changes made by others;
    // false when the file could not be written.
    bool synchronize();

private:
    UserDefaults() = default;
    QSettings& settings() const;

    QString m_fixedFileName; // empty for the standard defaults
    mutable QMutex m_mutex;
    mutable std::unique_ptr<QSettings> m_settings;
    mutable QString m_settingsFileName;
};

} // namespace platform
