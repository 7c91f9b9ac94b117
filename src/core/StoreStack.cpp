/*
 * Opens the store file on the first call of managedObjectContext() and keeps that one context
 * until close() or removeStoreFiles() drops it; the next call opens the file again. A failed open,
 * late load or saveContext() ends the process through stopOnStoreError(), while a failed change or
 * erase is reported through tell() and the app goes on. Do not keep a context pointer across
 * close() or eraseAllDate(), since both can destroy the context.
 */
#include "core/StoreStack.h"

#include "core/Sarvex.h"
#include "core/StoreStopNotice.h"
#include "core/model/Setting.h"
#include "core/model/TarnelModel.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <cstdlib>

const QString StoreStack::NotSavedTitle = QStringLiteral("Not Saved");
const QString StoreStack::NotErasedTitle = QStringLiteral("Data Not Erased");

StoreStack::StoreStack(const QString& documentsFolder)
    : m_documents(documentsFolder)
{
}

StoreStack::~StoreStack() = default;

QString StoreStack::storeFilePath() const
{
    return QDir(m_documents).filePath(storeFileName());
}

const platform::ManagedObjectModel& StoreStack::managedObjectModel()
{
    return tarnelModel();
}

void StoreStack::stopOnStoreError(const QString& error)
{
    qCritical("Unresolved error %s, %s", qPrintable(error), "{}");
    StoreStopNotice::tell(error);
    std::exit(EXIT_FAILURE);
}

platform::ManagedObjectContext* StoreStack::managedObjectContext()
{
    if (!m_context) {
        QDir().mkpath(m_documents);
        auto context = std::make_unique<platform::ManagedObjectContext>(managedObjectModel());
        QString error;
        // The lock screen needs the settings row alone; the rest loads when
        // first reached.
        if (!context->openLoadingFirst(storeFilePath(), {Setting::entityName()}, &error))
            stopOnStoreError(error);
        // Rows loaded after the open can still fail to load, and no caller is waiting for that
        // error, so it ends the process as a failed open does.
        context->setLateLoadFailureHandler(&StoreStack::stopOnStoreError);
        m_context = std::move(context);
    }
    return m_context.get();
}

void StoreStack::tell(const QString& title, const QString& message) const
{
    qWarning("%s: %s", qPrintable(title), qPrintable(message));
    if (m_failureHandler)
        m_failureHandler(title, message);
}

bool StoreStack::saveChange(const std::function<void()>& body)
{
    QString error;
    if (managedObjectContext()->performChange(body, &error))
        return true;
    tell(NotSavedTitle, QStringLiteral("The change could not be saved and was undone: %1").arg(error));
    return false;
}

void StoreStack::saveContext()
{
    // Tests m_context directly, because managedObjectContext() would open the store just to find
    // nothing to save.
    if (!m_context || !m_context->hasChanges())
        return;
    QString error;
    if (!m_context->save(&error))
        stopOnStoreError(error);
}

void StoreStack::databaseRollback()
{
    managedObjectContext()->rollback();
}

bool StoreStack::eraseAllDate()
{
    Sarvex::forgetKeys();
    auto* context = managedObjectContext();
    QString error;
    const bool deleted = context->performChange(
        [&] {
            for (const auto& entity : managedObjectModel().entities())
                for (const auto& object : context->objects(entity.name))
                    context->deleteObject(object);
        },
        &error);
    // Deleted secrets must not linger in freed pages or the write-ahead log.
    if (deleted && context->purgeFreedSpace())
        return true;
    // Reached when the rows could not be deleted, or were deleted but the freed pages not wiped;
    // removing the files covers both cases.
    if (removeStoreFiles())
        return true;
    // removeStoreFiles() has closed the context, so the store is opened again before the failure
    // is told.
    managedObjectContext();
    // An empty error means that the deletion itself went through and only the wiping failed.
    const QString why = error.isEmpty() ? QStringLiteral("its freed space could not be wiped") : error;
    tell(NotErasedTitle,
         QStringLiteral("The data could not be erased (%1), and the store files could not be removed.").arg(why));
    return false;
}

bool StoreStack::removeStoreFiles()
{
    // The context must let go of the files before they are removed.
    m_context.reset();
    const QDir documents(m_documents);
    bool removed = true;
    for (const QString& name : QStringList{storeFileName()} + storeCompanionNames()) {
        const QString file = documents.filePath(name);
        QFile::remove(file);
        // Checks that the file is gone instead of using the result of remove(), which is false for
        // a companion that never existed. The loop goes on after a failure, so each file is tried.
        removed = removed && !QFile::exists(file);
    }
    return removed;
}

void StoreStack::close()
{
    m_context.reset();
}

bool StoreStack::releaseFile()
{
    return m_context && m_context->releaseFile();
}

bool StoreStack::reopenFile(QString* error)
{
    return m_context && m_context->reopenFile(storeFilePath(), error);
}

QString StoreStack::getAppUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}
