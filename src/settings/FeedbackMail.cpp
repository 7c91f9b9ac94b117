/*
 * Composes the feedback mail in two layers: body() only formats the values it is given, and fill()
 * gathers them from the running app and machine and puts them into the composer.
 */
#include "settings/FeedbackMail.h"

#include "settings/DeviceModel.h"
#include "platform/app/Bundle.h"
#include "platform/mail/MailComposeViewController.h"

namespace FeedbackMail {

// Values are escaped so that a "<" or "&" in them shows as text. The single arg() call replaces
// all places in one pass, so a "%1" inside a value is left alone.
QString body(const QString& appVersion, const QString& systemName, const QString& systemVersion,
             const QString& device)
{
    // The colon after the system's name is the full-width one.
    return QStringLiteral("<html><body>App: Velkin v%1<br/>%2\uFF1Av%3<br/>Device: %4<br/>%5<br/>Feedback here: "
                          "</body></html>")
        .arg(appVersion.toHtmlEscaped(), systemName.toHtmlEscaped(), systemVersion.toHtmlEscaped(),
             device.toHtmlEscaped(), QStringLiteral("Version Type: FULL"));
}

void fill(platform::MailComposeViewController* composer, const QString& supportAddress,
          platform::MailComposeViewControllerDelegate* delegate)
{
    composer->setToRecipients({supportAddress});
    composer->setSubject(QStringLiteral("Velkin Feedback"));
    composer->setMessageBody(body(platform::Bundle::version(), DeviceModel::systemName(), DeviceModel::systemVersion(),
                                  DeviceModel::platformString()),
                             true);
    composer->setMailComposeDelegate(delegate);
}

} // namespace FeedbackMail
