#pragma once

#include "core/archive/ArchiveStaging.h"
#include "platform/ui/AlertViewDelegate.h"

#include <QObject>
#include <QPointer>

#include <functional>

class AlertRegistry;
class AppCore;

namespace platform {
class AlertView;
}

// The restore of an uploaded backup as the user confirms it on the device.
// It lives as long as the app instance, so the answers are carried out from
// the Documents folder alone, whether or not the connection that brought the
// upload or the backup screen are still there.
//
// "Restore" unpacks "TarnelBak.zip" into a staging folder, requires its store
// ("Tarnel.sqlite.p") to be one this app opens, and only then closes the
// live store and puts the new one in its place; any failure leaves the store
// as it was and says "Restore Cancelled".
class BackupRestore : public QObject, public platform::AlertViewDelegate
{
    Q_OBJECT

public:
    BackupRestore(AppCore& core, AlertRegistry& alerts, QObject* parent = nullptr);
    ~BackupRestore() override;

    // "Confirm restore" is up: nothing may replace the uploaded archive.
    bool isPending() const;
    // Asks "Confirm restore".
    void writeSqliteFile();
    // Removes "Update.zip" from Documents.
    void deleteCutemFile();

    // What ends the process once "Restore Completed" is answered; quitting
    // the application with the status by default.
    void setProcessExit(std::function<void(int status)> exit) { m_exit = std::move(exit); }

    void alertView_clickedButtonAtIndex(platform::AlertView* alertView, int buttonIndex) override;

private:
    void restoreFromArchive();
    bool swapStore(QString* why);
    void showCancelled();
    void showCompleted();
    platform::AlertView* showRegistered(const QString& title, const QString& message,
                                        platform::AlertViewDelegate* delegate, const QString& cancelTitle,
                                        const QStringList& others = {});

    AppCore& m_core;
    AlertRegistry& m_alerts;
    ArchiveStaging m_staging;
    QPointer<platform::AlertView> m_question;
    std::function<void(int)> m_exit;
};
