#include "app/LiteHandOver.h"

#include "core/AppCore.h"
#include "shared/AlertRegistry.h"
#include "core/model/Setting.h"
#include "platform/ui/SchemeHandlers.h"
#include "platform/app/UserDefaults.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/ScreenCover.h"
#include "core/RestoreMark.h"

#include <QCoreApplication>
#include <QtDebug>

#include <utility>

const QUrl LiteHandOver::ImportTipURL(QStringLiteral("PlinvoLite://localhost/importTip"));

namespace {
const QString kHaveCheckLite = QStringLiteral("haveCheckLite");
} // namespace

LiteHandOver::LiteHandOver(AppCore& core, AlertRegistry& alerts, const QString& workFolder)
    : m_core(core)
    , m_alerts(alerts)
    , m_import(core.folder().documents, workFolder)
{
}

LiteHandOver::~LiteHandOver() = default;

void LiteHandOver::swapInConfirmed()
{
    if (!m_import.isConfirmed()) {
        m_import.discard();
        return;
    }
    QString error;
    if (m_import.swapIn(&error))
        return;
    // The window is not up yet; report once the launch is over.
    QMetaObject::invokeMethod(this, [this, error] { showFailure(error); }, Qt::QueuedConnection);
}

void LiteHandOver::receive(const QUrl& url)
{
    // A finished import goes in at the next launch; nothing replaces it.
    if (m_import.isConfirmed()) {
        qWarning("lite hand-over: dropped, an import is already confirmed");
        return;
    }
    // The question up belongs to the data it names: this one waits for its answer.
    if (m_confirmation && m_confirmation->isVisible()) {
        m_nextHandOver = url;
        return;
    }
    QString error;
    if (!m_import.stage(url, &error)) {
        showFailure(error);
        return;
    }
    if (canAskNow())
        askConfirmation();
    else
        m_waitingForUnlock = true;
}

bool LiteHandOver::canAskNow() const
{
    if (m_core.session().havePassView() == 0)
        return true;
    // Before the first launch's wizard ends there is no data to guard.
    return m_core.store().managedObjectContext()->objects(Setting::entityName()).empty();
}

void LiteHandOver::offerPending()
{
    if (!m_waitingForUnlock || !canAskNow())
        return;
    m_waitingForUnlock = false;
    if (m_import.hasStaged() && !m_import.isConfirmed())
        askConfirmation();
}

void LiteHandOver::askConfirmation()
{
    if (m_confirmation)
        m_confirmation->dismissWithClickedButtonIndex(m_confirmation->cancelButtonIndex(), false);
    m_confirmationAnswered = false;
    m_confirmation = showRegistered(
        QStringLiteral("Replace Your Data?"),
        QStringLiteral("The lite version has handed over its data. Importing it replaces all of your current "
                       "data in this version."),
        QStringLiteral("Cancel"), {QStringLiteral("Import")});
    // Over the first launch's wizard: nothing is there to guard yet. A lock
    // takes it away as a registered alert.
    platform::ScreenCover::letStayOver(m_confirmation->panel());
    // Taken away unanswered (by a lock): asked again after the next unlock.
    platform::AlertView* asked = m_confirmation;
    connect(m_confirmation, &platform::ButtonPrompt::dismissed, this, [this, asked] {
        if (asked == m_confirmation && !m_confirmationAnswered && m_import.hasStaged() && !m_import.isConfirmed())
            m_waitingForUnlock = true;
    });
}

void LiteHandOver::askMigrationQuestion()
{
    if (m_core.defaults().integerForKey(kHaveCheckLite) == 1)
        return;
    if (!platform::SchemeHandlers::canOpenURL(ImportTipURL))
        return;
    m_urlOpen = ImportTipURL;
    m_migrationQuestion = showOverLocks(
        QStringLiteral("Data Migration?"),
        QStringLiteral("Do you want to migrate data from lite version to full version? \n"
                       " NOTE: this will replace all of your current data in this version."),
        QStringLiteral("Cancel"), {QStringLiteral("Yes, please")});
}

void LiteHandOver::showCompleted()
{
    m_completed = showRegistered(QStringLiteral("Velkin data migration completed"),
                                 QStringLiteral("Thanks for upgrading! Please restart the Full version."),
                                 QStringLiteral("OK"));
}

void LiteHandOver::showFailure(const QString& reason)
{
    QString sentence = reason.trimmed();
    if (!sentence.endsWith(QLatin1Char('.')))
        sentence += QLatin1Char('.');
    showOverLocks(QStringLiteral("Data migration failed"),
                  QStringLiteral("The data of the lite version could not be imported: %1 "
                                 "Your current data has not been changed.")
                      .arg(sentence),
                  QStringLiteral("OK"));
}

// Shows nothing of the data: not registered, so no lock takes it away, and
// shown over the lock views until it is answered.
platform::AlertView* LiteHandOver::showOverLocks(const QString& title, const QString& message,
                                                 const QString& cancelTitle, const QStringList& others)
{
    auto* alert = new platform::AlertView(title, message, this, cancelTitle, others);
    alert->show();
    platform::ScreenCover::letStayOver(alert->panel());
    m_core.session().setIsPopAlert(1);
    return alert;
}

platform::AlertView* LiteHandOver::showRegistered(const QString& title, const QString& message,
                                                  const QString& cancelTitle, const QStringList& others)
{
    auto* alert = new platform::AlertView(title, message, this, cancelTitle, others);
    alert->show();
    m_alerts.setClose_PopView(alert);
    m_core.session().setIsPopAlert(1);
    return alert;
}

void LiteHandOver::alertView_clickedButtonAtIndex(platform::AlertView* alertView, int buttonIndex)
{
    if (alertView == m_migrationQuestion) {
        auto& defaults = m_core.defaults();
        defaults.setInteger(1, kHaveCheckLite);
        defaults.synchronize();
        if (buttonIndex == 1)
            platform::SchemeHandlers::openURL(m_urlOpen);
    } else if (alertView == m_confirmation) {
        m_confirmationAnswered = true;
        m_confirmation = nullptr; // answered: a waiting hand-over may ask now
        const QUrl next = std::exchange(m_nextHandOver, QUrl());
        if (buttonIndex != 1) {
            m_import.discard();
            if (!next.isEmpty())
                receive(next);
            return;
        }
        if (!next.isEmpty())
            qWarning("lite hand-over: a later one is dropped, the import is confirmed");
        m_import.confirm();
        auto& defaults = m_core.defaults();
        defaults.setInteger(1, kIsRestore);
        defaults.synchronize();
        showCompleted();
    } else if (alertView == m_completed) {
        // The data goes in as the app starts again.
        QCoreApplication::exit(0);
    }
}
