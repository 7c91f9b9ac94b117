#include "sync/BackupRestore.h"

#include "core/AppCore.h"
#include "platform/ui/AlertView.h"
#include "shared/AlertRegistry.h"
#include "sync/BackupNames.h"
#include "core/RestoreMark.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

constexpr int RestoreButton = 1;
constexpr int RestoredExitStatus = 1;

} // namespace

BackupRestore::BackupRestore(AppCore& core, AlertRegistry& alerts, QObject* parent)
    : QObject(parent)
    , m_core(core)
    , m_alerts(alerts)
    , m_staging(QDir(core.folder().temporary).filePath(QStringLiteral("wifi-restore")))
    , m_exit([](int status) { QCoreApplication::exit(status); })
{
}

BackupRestore::~BackupRestore() = default;

bool BackupRestore::isPending() const
{
    return m_question && m_question->isVisible();
}

platform::AlertView* BackupRestore::showRegistered(const QString& title, const QString& message,
                                                   platform::AlertViewDelegate* delegate,
                                                   const QString& cancelTitle, const QStringList& others)
{
    auto* alert = new platform::AlertView(title, message, delegate, cancelTitle, others);
    alert->show();
    m_alerts.setClose_PopView(alert);
    return alert;
}

void BackupRestore::writeSqliteFile()
{
    m_question = showRegistered(
        QStringLiteral("Confirm restore"),
        QStringLiteral("Do you want to restore Velkin with the uploaded backup? All current data will be ERASED "
                       "and REPLACED with the backup, this cannot be undone."),
        this, QStringLiteral("Cancel"), {QStringLiteral("Restore")});
}

void BackupRestore::deleteCutemFile()
{
    QFile::remove(QDir(m_core.folder().documents).filePath(QStringLiteral("Update.zip")));
}

void BackupRestore::alertView_clickedButtonAtIndex(platform::AlertView* alertView, int buttonIndex)
{
    if (alertView != m_question)
        return;
    m_question = nullptr;
    if (buttonIndex == RestoreButton)
        restoreFromArchive();
}

void BackupRestore::restoreFromArchive()
{
    const QString archive = QDir(m_core.folder().documents).filePath(BackupNames::ArchiveName);
    ZipExtractor::Options options;
    options.targetName = &BackupNames::restoredName;
    QString why;
    const bool staged = m_staging.stage(archive, options, &why);
    deleteCutemFile();
    if (!staged || !swapStore(&why)) {
        qWarning("Restore cancelled: %s", qPrintable(why));
        showCancelled();
        return;
    }
    QFile::remove(archive);
    // The next launch repeats the version repairs on the restored store.
    auto& defaults = m_core.defaults();
    defaults.setInteger(1, kIsRestore);
    defaults.synchronize();
    showCompleted();
}

bool BackupRestore::swapStore(QString* why)
{
    StoreStack& store = m_core.store();
    // The live store lets go of its file (and folds in its log) first; its
    // rows stay in memory for the case the swap fails.
    if (!store.releaseFile()) {
        *why = QStringLiteral("the store could not let go of its file");
        return false;
    }
    if (!m_staging.swapInto(m_core.folder().documents, why)) {
        // The old files are back in place: the app goes on over them as it was.
        QString error;
        if (!store.reopenFile(&error)) {
            qWarning("Restore: the store could not be opened again: %s", qPrintable(error));
            store.close();
        }
        return false;
    }
    // Rows of the replaced data must never be written into the restored
    // file, and the password in memory belongs to that data: without it no
    // sync pass or push touches the restored store before the app ends.
    store.close();
    m_core.session().setTarnel(QString());
    return true;
}

void BackupRestore::showCancelled()
{
    showRegistered(QStringLiteral("Restore Cancelled"),
                   QStringLiteral("The current database and the backup should be the same file. Modifying data is "
                                  "always risky so the restore process has been cancelled as a safety measure."),
                   nullptr, QStringLiteral("OK"));
}

void BackupRestore::showCompleted()
{
    platform::AlertView* completed =
        showRegistered(QStringLiteral("Restore Completed"), QStringLiteral("Please restart Velkin to make changes effect."),
                       nullptr, QStringLiteral("OK"));
    // However it goes (answered, or taken away by a lock), the app ends: the
    // data it shows is gone.
    connect(completed, &platform::ButtonPrompt::dismissed, this, [this] { m_exit(RestoredExitStatus); });
}
