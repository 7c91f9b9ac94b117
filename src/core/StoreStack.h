#pragma once

#include "platform/store/ManagedObjectContext.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The store of one app instance: "Tarnel.sqlite" in its Documents folder,
// opened on first use with the one context every screen of the instance
// shares. An open error the app cannot go on from stops the process with
// what really failed.
//
// Every operation a person sees as one change runs through saveChange(): it
// is written in one transaction, and when that fails it is undone in memory
// and the person is told once through the failure handler.
class StoreStack
{
public:
    // A failure to tell the person about, with a fixed title.
    using FailureHandler = std::function<void(const QString& title, const QString& message)>;

    static const QString NotSavedTitle;
    static const QString NotErasedTitle;

    explicit StoreStack(const QString& documentsFolder);
    ~StoreStack();

    QString storeFilePath() const;
    // The store's file name in Documents, and the names of its companions
    // (write-ahead log, shared memory).
    static QString storeFileName() { return QStringLiteral("Tarnel.sqlite"); }
    static QStringList storeCompanionNames() { return {storeFileName() + "-wal", storeFileName() + "-shm"}; }

    platform::ManagedObjectContext* managedObjectContext();
    static const platform::ManagedObjectModel& managedObjectModel();

    void setFailureHandler(FailureHandler handler) { m_failureHandler = std::move(handler); }

    // Runs body as one change and saves it: true when it is in the file (or,
    // run inside another change, when the outer one will write it). A failed
    // save undoes the change in memory and is told.
    bool saveChange(const std::function<void()>& body);
    // Saves pending changes, if any; a failure stops the process (at quit).
    void saveContext();
    // Discards every unsaved change.
    void databaseRollback();
    // Deletes every row and wipes the freed pages; when the store cannot be
    // written, removes its files and starts an empty one. False, told, and
    // the store as it was, only when neither could be done.
    bool eraseAllDate();
    // Closes the store file so that it can be replaced; unsaved changes are
    // dropped, handles to rows read as empty, and the next use opens the
    // file again.
    void close();
    // Lets go of the store file so that it can be replaced, the rows staying
    // readable; reopenFile() opens it again under them, as it was.
    bool releaseFile();
    bool reopenFile(QString* error = nullptr);

    // A new uuid in upper-case 8-4-4-4-12 form, for every new row.
    static QString getAppUuid();

private:
    [[noreturn]] static void stopOnStoreError(const QString& error);
    void tell(const QString& title, const QString& message) const;
    // Closes the store and removes its files; true when none is left.
    bool removeStoreFiles();

    QString m_documents;
    std::unique_ptr<platform::ManagedObjectContext> m_context;
    FailureHandler m_failureHandler;
};
