/*
 * Keeps the application-wide delegate and owns the store context behind it. The context is opened
 * on first use and then shared by saving, erasing and rollback; a store that can't be opened, or a
 * failed saveContext, ends the process. The documents folder decides where the store file lies, so
 * it has to be set before anything asks for the context.
 */
#include "core/AppDelegate.h"

#include "core/Sarvex.h"
#include "lock/Dremlow.h"

#include "categories/DefaultWebsiteHelp.h"
#include "core/model/Setting.h"
#include "core/model/TarnelModel.h"
#include "sync/DropboxSyncHelper.h"

#include <QDir>
#include <QStandardPaths>
#include <QUuid>

#include <cstdlib>

namespace {
AppDelegate* g_shared = nullptr;
}

AppDelegate::AppDelegate(QObject* parent)
    : QObject(parent)
    , m_defaultWebHelper(std::make_unique<DefaultWebsiteHelp>(*this))
{
    // The delegate built last is the one shared() returns.
    g_shared = this;
    // The tables are constant and touch no store; item queries need them.
    m_defaultWebHelper->initData();
}

AppDelegate::~AppDelegate()
{
    // The activity hook outlives every delegate; it must not call a gone one.
    Dremlow::forgetDelegate(this);
    // If a newer delegate has taken the place, destroying an older one leaves it registered.
    if (g_shared == this)
        g_shared = nullptr;
}

AppDelegate* AppDelegate::shared()
{
    return g_shared;
}

void AppDelegate::setDropboxHelper(std::unique_ptr<DropboxSyncHelper> helper)
{
    m_dropboxHelper = std::move(helper);
}

QDateTime AppDelegate::calculateDate() const
{
    // The lock covers the copy made for the return value, so a reader on another thread never sees
    // a half-written date.
    QMutexLocker lock(&m_calculateDateMutex);
    return m_calculateDate;
}

void AppDelegate::setCalculateDate(const QDateTime& when)
{
    QMutexLocker lock(&m_calculateDateMutex);
    m_calculateDate = when;
}

QString AppDelegate::applicationDocumentsDirectory() const
{
    // A folder set by the caller wins; an empty path falls back to the platform's data location.
    if (!m_documentsDirectory.isEmpty())
        return m_documentsDirectory;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Documents";
}

void AppDelegate::setApplicationDocumentsDirectory(const QString& path)
{
    // A context that is already open stays on its old file; only paths asked for later change.
    m_documentsDirectory = path;
}

QString AppDelegate::storeFilePath() const
{
    return QDir(applicationDocumentsDirectory()).filePath("Tarnel.sqlite");
}

const platform::ManagedObjectModel& AppDelegate::managedObjectModel() const
{
    return tarnelModel();
}

void AppDelegate::stopOnStoreError(const QString& error)
{
    qCritical("Unresolved error %s, %s", qPrintable(error), "{}");
    // Never returns, so callers carry on only when the store call succeeded.
    std::exit(EXIT_FAILURE);
}

platform::ManagedObjectContext* AppDelegate::managedObjectContext()
{
    if (!m_context) {
        // SQLite creates a missing database file but not its folder.
        QDir().mkpath(applicationDocumentsDirectory());
        auto context = std::make_unique<platform::ManagedObjectContext>(managedObjectModel());
        QString error;
        if (!context->open(storeFilePath(), &error))
            stopOnStoreError(error);
        // Stored only once open has succeeded, so a non-null m_context is always an opened one.
        m_context = std::move(context);
    }
    return m_context.get();
}

void AppDelegate::saveContext()
{
    // Saving before the first use of the store does nothing and doesn't open it.
    if (!m_context || !m_context->hasChanges())
        return;
    QString error;
    if (!m_context->save(&error))
        stopOnStoreError(error);
}

QString AppDelegate::getAppUuid()
{
    // Gives 36 characters, hyphens included, in upper case; each call makes a new value.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

void AppDelegate::deleteAllObjectsWithEntityName_inContext(const QString& entityName,
                                                           platform::ManagedObjectContext* context)
{
    for (const auto& object : context->objects(entityName))
        context->deleteObject(object);
}

void AppDelegate::deleteAllObjectsInContext_usingModel(platform::ManagedObjectContext* context,
                                                       const platform::ManagedObjectModel& model)
{
    // The entity names come from the model, so an entity added there is erased too without a
    // change here.
    for (const auto& entity : model.entities())
        deleteAllObjectsWithEntityName_inContext(entity.name, context);
}

void AppDelegate::eraseAllDate()
{
    m_Tarnel.clear();
    Sarvex::forgetKeys();
    // Opens the store if nothing has used it yet, so rows from an earlier run are reached as well.
    auto* context = managedObjectContext();
    deleteAllObjectsInContext_usingModel(context, managedObjectModel());
    context->save();
    // Deleted secrets must not linger in freed pages or the write-ahead log.
    context->purgeFreedSpace();
}

void AppDelegate::databaseRollback()
{
    managedObjectContext()->rollback();
}
