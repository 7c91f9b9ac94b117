#pragma once

#include "core/archive/LiteDataImport.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/AlertViewDelegate.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

class AlertRegistry;
class AppCore;

// The lite edition's hand-over as the user meets it: the one-time question
// whether to migrate, the confirmation that lets handed-over data replace the
// current data, and the alert that reports the outcome. Nothing of the
// current data changes before the user confirms, and the confirmation is
// asked only while no lock screen is up (or there is no data to guard yet).
class LiteHandOver : public QObject, public platform::AlertViewDelegate
{
    Q_OBJECT

public:
    // Opened to ask the lite edition for its data.
    static const QUrl ImportTipURL;

    // workFolder holds the staged files, outside Documents.
    LiteHandOver(AppCore& core, AlertRegistry& alerts, const QString& workFolder);
    ~LiteHandOver() override;

    // At launch, before the store opens: confirmed data goes in; data never
    // confirmed is dropped. A failed swap is reported once the app shows.
    void swapInConfirmed();

    // A URL whose path is "/importDatabase".
    void receive(const QUrl& url);

    // At launch, while "haveCheckLite" is not 1 and the lite edition is
    // installed: "Data Migration?".
    void askMigrationQuestion();

    // The lock views are gone: a hand-over waiting for the user is offered.
    void offerPending();
    // The address the migration question opens on "Yes, please".
    QUrl urlOpen() const { return m_urlOpen; }
    bool isWaitingForUnlock() const { return m_waitingForUnlock; }

    void alertView_clickedButtonAtIndex(platform::AlertView* alertView, int buttonIndex) override;

private:
    bool canAskNow() const;
    void askConfirmation();
    void showCompleted();
    void showFailure(const QString& reason);
    platform::AlertView* showOverLocks(const QString& title, const QString& message, const QString& cancelTitle,
                                       const QStringList& others = {});
    platform::AlertView* showRegistered(const QString& title, const QString& message,
                                        const QString& cancelTitle, const QStringList& others = {});

    AppCore& m_core;
    AlertRegistry& m_alerts;
    QUrl m_urlOpen;
    LiteDataImport m_import;
    QPointer<platform::AlertView> m_migrationQuestion;
    QPointer<platform::AlertView> m_confirmation;
    QPointer<platform::AlertView> m_completed;
    // A hand-over that came while "Replace Your Data?" was up.
    QUrl m_nextHandOver;
    bool m_confirmationAnswered = false;
    bool m_waitingForUnlock = false;
};
