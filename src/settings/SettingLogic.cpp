/*
 * Turns a tapped row into its action: a screen pushed on the navigation stack, the store page, a
 * feedback mail or an update check. Screens and the mail composer come from the makers in the
 * context, and an empty maker leaves the tap without effect. The update check and the alerts
 * answer later through the delegate methods here, with the alert's tag telling which question was
 * answered.
 */
#include "settings/SettingLogic.h"

#include "shared/AboutLinks.h"
#include "settings/Appdate.h"
#include "settings/FeedbackMail.h"
#include "core/AppCore.h"
#include "shared/AlertRegistry.h"
#include "platform/app/Bundle.h"
#include "platform/mail/MailComposeViewController.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"

namespace {

const char* const kTagProperty = "tag";

} // namespace

SettingLogic::SettingLogic(const SettingContext& context, platform::ViewController* screen,
                           std::function<platform::ViewController*()> moreAppController)
    : QObject(screen)
    , m_context(context)
    , m_screen(screen)
    , m_moreAppController(std::move(moreAppController))
{
}

SettingLogic::Row SettingLogic::rowAt(const platform::IndexPath& indexPath)
{
    // Indexed by section, then row: section 1, row 1 is Feedback. Out-of-range values are clamped,
    // so section 5 reads as 2. SettingTable lists its cells in this same order, and the two must
    // change together.
    static const Row rows[3][2] = {{Row::Security, Row::Sync}, {Row::Rate, Row::Feedback}, {Row::MoreApps, Row::Update}};
    return rows[qBound(0, indexPath.section, 2)][qBound(0, indexPath.row, 1)];
}

bool SettingLogic::opensScreen(Row row)
{
    return row == Row::Security || row == Row::Sync || row == Row::MoreApps;
}

QString SettingLogic::versionText()
{
    return QStringLiteral("Ver %1").arg(platform::Bundle::version());
}

void SettingLogic::didSelectRow(Row row)
{
    switch (row) {
    case Row::Security:
        // The maker is tested before the call because calling an empty std::function throws.
        if (m_context.passSecurityController)
            push(m_context.passSecurityController(), true);
        return;
    case Row::Sync:
        if (m_context.syncViewController)
            push(m_context.syncViewController(), true);
        return;
    case Row::Rate:
        openStorePage();
        return;
    case Row::Feedback:
        sendFeedback();
        return;
    case Row::MoreApps:
        if (m_moreAppController)
            push(m_moreAppController(), true);
        return;
    case Row::Update:
        checkForUpdate();
        return;
    }
}

void SettingLogic::push(platform::ViewController* controller, bool animated)
{
    platform::NavigationController* stack = m_screen ? m_screen->navigationController() : nullptr;
    if (!controller)
        return;
    // The maker has already built the controller, and without a stack nothing takes it over, so it
    // is released here instead of leaking.
    if (!stack) {
        controller->deleteLater();
        return;
    }
    stack->pushViewController(controller, animated);
}

void SettingLogic::openStorePage()
{
    m_context.openWebAddress(AboutLinks(m_context.screens.core.defaults()).storePage());
}

void SettingLogic::sendFeedback()
{
    if (!platform::MailComposeViewController::canSendMail()) {
        showAlert(QStringLiteral("No Mail Accounts"), QStringLiteral("Please set up a mail account in order to send mail."),
                  nullptr, QStringLiteral("OK"));
        return;
    }
    // This must come before the composer is fetched below: it replaces the one in the slot with a
    // filled one, which appMailController then hands back for presenting.
    setSettingMail(this);
    platform::ViewController* presenter = m_context.root.rootController ? m_context.root.rootController() : nullptr;
    platform::MailComposeViewController* composer = m_context.appMailController ? m_context.appMailController() : nullptr;
    if (presenter && composer)
        presenter->presentViewController(composer, true);
}

void SettingLogic::setSettingMail(platform::MailComposeViewControllerDelegate* delegate)
{
    // Both hooks are needed, one to empty the slot and one to make the new composer.
    if (!m_context.setAppMailController || !m_context.appMailController)
        return;
    // The next access makes a new composer; one from an earlier mail is never reused.
    m_context.setAppMailController(nullptr);
    FeedbackMail::fill(m_context.appMailController(), AboutLinks(m_context.screens.core.defaults()).supportAddress(),
                       delegate);
}

void SettingLogic::mailComposeController(platform::MailComposeViewController* controller, platform::MailComposeResult,
                                         const QString&)
{
    // The result is ignored: sent, cancelled or failed, the composer is closed if it is still
    // presented.
    if (controller->presentingViewController())
        controller->dismissViewController(true);
}

void SettingLogic::checkForUpdate()
{
    // Lets this check report an error again after an earlier one did.
    m_popError = false;
    const AboutLinks links(m_context.screens.core.defaults());
    Appdate* checker = Appdate::appdateWithAppleId(links.appleId(), links.lookupService(), this);
    checker->setDelegate(this);
    // The outcome is handled in the appdate methods below, so the block has nothing to do.
    checker->checkNowWithBlock([](const std::optional<AppdateError>&, const QJsonObject&, bool) {});
}

void SettingLogic::appdateComplete_updateAvailable(const QJsonObject& appInfo, bool updateAvailable)
{
    // Only the question about upgrading gets a delegate and a tag; the other alert merely informs,
    // so its button needs no handling.
    if (updateAvailable)
        showAlert(QStringLiteral("Lastest Versoin %1").arg(appInfo.value(QStringLiteral("version")).toString()),
                  QStringLiteral("Do you want to upgrade?"), this, QStringLiteral("Cancel"), {QStringLiteral("Update")},
                  UpdateAlertTag);
    else
        showAlert(QString(), QStringLiteral("This is the latest version."), nullptr, QStringLiteral("OK"));
}

void SettingLogic::appdateFailed_errorStr(const AppdateError&, const QString& errorStr)
{
    // The first error since checkForUpdate is shown and later ones are dropped, which keeps alerts
    // from piling up.
    if (m_popError)
        return;
    m_popError = true;
    showAlert(QString(), errorStr, nullptr, QStringLiteral("OK"));
}

void SettingLogic::alertView_clickedButtonAtIndex(platform::AlertView* alertView, int buttonIndex)
{
    // Button 1 is Update, after Cancel at 0. The tag keeps a button 1 of some other alert from
    // opening the store.
    if (alertView->property(kTagProperty).toInt() == UpdateAlertTag && buttonIndex == 1)
        openStorePage();
}

void SettingLogic::showAlert(const QString& title, const QString& message, platform::AlertViewDelegate* delegate,
                             const QString& cancel, const QStringList& others, int tag)
{
    auto* alert = new platform::AlertView(title, message, delegate, cancel, others);
    // The tag travels as a dynamic property on the alert, to be read back when a button is tapped.
    alert->setProperty(kTagProperty, tag);
    alert->show();
    m_context.screens.alerts.setClose_PopView(alert);
}
