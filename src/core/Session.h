#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class Setting;

// What several subsystems of one app instance read about the running
// session: the master password in memory, the cloud-copy pass phrase, the
// settings row, whether a lock view is up and the one-shot prompt flags.
class Session
{
public:
    Session();

    // The master password in clear; none before the first unlock and after
    // erase-all.
    QString Tarnel() const { return m_Tarnel; }
    void setTarnel(const QString& password) { m_Tarnel = password; }
    // The cloud side's key of every re-encryption; set at launch.
    QString privatePassword() const { return m_privatePassword; }
    void setPrivatePassword(const QString& passPhrase) { m_privatePassword = passPhrase; }
    std::shared_ptr<Setting> appSetting() const { return m_appSetting; }
    void setAppSetting(const std::shared_ptr<Setting>& setting) { m_appSetting = setting; }

    // 1 while a lock view or the wizard is up.
    int havePassView() const { return m_havePassView; }
    void setHavePassView(int value) { m_havePassView = value; }
    // Set while an import alert shows; the rating prompt skips once for it.
    int isPopAlert() const { return m_isPopAlert; }
    void setIsPopAlert(int value) { m_isPopAlert = value; }
    // The rating prompt is due after the next unlock.
    int isPopRate() const { return m_isPopRate; }
    void setIsPopRate(int value) { m_isPopRate = value; }
    // 1 until the cloud sync has been started once.
    int isAppFirst() const { return m_isAppFirst; }
    void setIsAppFirst(int value) { m_isAppFirst = value; }

    // Lower-case field names whose values capitalise every word, and those
    // that capitalise sentences.
    QStringList wordsArray() const { return m_wordsArray; }
    QStringList sentensArray() const { return m_sentensArray; }
    // 1 capitalise every word, 2 sentences, 0 none, for a field name.
    int m_getLogpropertyKeyCaptal(const QString& fieldName) const;

    // The state a launch starts from.
    void resetForLaunch();

private:
    QString m_Tarnel;
    QString m_privatePassword;
    std::shared_ptr<Setting> m_appSetting;
    int m_havePassView = 0;
    int m_isPopAlert = 0;
    int m_isPopRate = 0;
    int m_isAppFirst = 0;
    QStringList m_wordsArray;
    QStringList m_sentensArray;
};
