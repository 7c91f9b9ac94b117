#pragma once

#include "platform/store/ManagedObjectContext.h"

#include <QObject>
#include <QString>

#include <memory>

class Setting;

// The application hub every screen reaches: the store stack, the settings
// row and the lock state.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    explicit AppDelegate(QObject* parent = nullptr);
    ~AppDelegate() override;

    // The delegate of the running application object.
    static AppDelegate* shared();

    // Store stack
    platform::ManagedObjectContext* managedObjectContext();
    const platform::ManagedObjectModel& managedObjectModel() const;
    QString applicationDocumentsDirectory() const;
    void setApplicationDocumentsDirectory(const QString& path);
    QString storeFilePath() const;
    void saveContext();
    static QString getAppUuid();
    void eraseAllDate();
    void deleteAllObjectsInContext_usingModel(platform::ManagedObjectContext* context,
                                              const platform::ManagedObjectModel& model);
    void deleteAllObjectsWithEntityName_inContext(const QString& entityName, platform::ManagedObjectContext* context);
    void databaseRollback();

    // Lock state
    QString Tarnel() const { return m_Tarnel; }
    void setTarnel(const QString& password) { m_Tarnel = password; }
    std::shared_ptr<Setting> appSetting() const { return m_appSetting; }
    void setAppSetting(const std::shared_ptr<Setting>& setting) { m_appSetting = setting; }

private:
    [[noreturn]] static void stopOnStoreError(const QString& error);

    QString m_documentsDirectory;
    std::unique_ptr<platform::ManagedObjectContext> m_context;
    QString m_Tarnel;
    std::shared_ptr<Setting> m_appSetting;
};
