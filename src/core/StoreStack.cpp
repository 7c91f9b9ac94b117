#include "core/StoreStack.h"

#include "core/Sarvex.h"
#include "core/model/TarnelModel.h"

#include <QDir>
#include <QUuid>

#include <cstdlib>

StoreStack::StoreStack(const QString& documentsFolder)
    : m_documents(documentsFolder)
{
}

StoreStack::~StoreStack() = default;

QString StoreStack::storeFilePath() const
{
    return QDir(m_documents).filePath(QStringLiteral("Tarnel.sqlite"));
}

const platform::ManagedObjectModel& StoreStack::managedObjectModel()
{
    return tarnelModel();
}

void StoreStack::stopOnStoreError(const QString& error)
{
    qCritical("Unresolved error %s, %s", qPrintable(error), "{}");
    std::exit(EXIT_FAILURE);
}

platform::ManagedObjectContext* StoreStack::managedObjectContext()
{
    if (!m_context) {
        QDir().mkpath(m_documents);
        auto context = std::make_unique<platform::ManagedObjectContext>(managedObjectModel());
        QString error;
        if (!context->open(storeFilePath(), &error))
            stopOnStoreError(error);
        m_context = std::move(context);
    }
    return m_context.get();
}

void StoreStack::saveContext()
{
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

void StoreStack::eraseAllDate()
{
    Sarvex::forgetKeys();
    auto* context = managedObjectContext();
    for (const auto& entity : managedObjectModel().entities()) {
        for (const auto& object : context->objects(entity.name))
            context->deleteObject(object);
    }
    context->save();
    // Deleted secrets must not linger in freed pages or the write-ahead log.
    context->purgeFreedSpace();
}

void StoreStack::close()
{
    m_context.reset();
}

QString StoreStack::getAppUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}
