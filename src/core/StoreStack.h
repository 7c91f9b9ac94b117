#pragma once

#include "platform/store/ManagedObjectContext.h"

#include <QString>

#include <memory>

// The store of one app instance: "Tarnel.sqlite" in its Documents folder,
// opened on first use with the one context every screen of the instance
// shares. An open or save error the app cannot go on from stops the process.
class StoreStack
{
public:
    explicit StoreStack(const QString& documentsFolder);
    ~StoreStack();

    QString storeFilePath() const;

    platform::ManagedObjectContext* managedObjectContext();
    static const platform::ManagedObjectModel& managedObjectModel();
    // Saves pending changes, if any.
    void saveContext();
    // Discards every unsaved change.
    void databaseRollback();
    // Deletes every row of every entity, saves, and wipes the freed pages.
    void eraseAllDate();
    // Closes the store file so that it can be replaced; unsaved changes are
    // dropped, handles to rows read as empty, and the next use opens the
    // file again.
    void close();

    // A new uuid in upper-case 8-4-4-4-12 form, for every new row.
    static QString getAppUuid();

private:
    [[noreturn]] static void stopOnStoreError(const QString& error);

    QString m_documents;
    std::unique_ptr<platform::ManagedObjectContext> m_context;
};
