/*
 * Maps file names to archive entry names by adding a suffix, and back by removing it and checking
 * the rest against a short list of accepted names. The store's names come from StoreStack, so they
 * are not spelled out again here.
 */
#include "sync/BackupNames.h"

#include "core/StoreStack.h"

const QString BackupNames::ArchiveName = QStringLiteral("TarnelBak.zip");
const QString BackupNames::StoreName = StoreStack::storeFileName();
const QString BackupNames::StoreLogName = StoreStack::storeCompanionNames().at(0);
const QString BackupNames::StoreShmName = StoreStack::storeCompanionNames().at(1);

namespace {
const QString kEntrySuffix = QStringLiteral(".p");
const QString kPictureSuffix = QStringLiteral(".jpg");
}

bool BackupNames::isStoreFile(const QString& name)
{
    return name == StoreName || name == StoreLogName || name == StoreShmName
        || name == StoreName + QStringLiteral("-journal");
}

QString BackupNames::entryName(const QString& fileName)
{
    return fileName + kEntrySuffix;
}

QString BackupNames::restoredName(const QString& entryName)
{
    // A separator could make the result point outside the target folder, and a null character
    // could cut it short, so such names are refused.
    if (!entryName.endsWith(kEntrySuffix) || entryName.contains(u'/') || entryName.contains(u'\\')
        || entryName.contains(QChar(0)))
        return {};
    const QString name = entryName.chopped(kEntrySuffix.size());
    if (name == StoreName || name == StoreLogName)
        return name;
    // "a.jpg.p" gives "a.jpg", while ".jpg.p" has no name before the suffix and gives nothing.
    if (name.size() > kPictureSuffix.size() && name.endsWith(kPictureSuffix))
        return name;
    return {};
}
