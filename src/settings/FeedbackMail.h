#pragma once

#include <QString>

namespace platform {
class MailComposeViewController;
class MailComposeViewControllerDelegate;
}

// The feedback mail to the app's support address: version, system and
// device are filled in, so the user only adds the message.
namespace FeedbackMail {

// The HTML body for those values.
QString body(const QString& appVersion, const QString& systemName, const QString& systemVersion,
             const QString& device);
// Fills a fresh composer with the recipient, subject "Velkin Feedback" and
// the body for the running app and machine.
void fill(platform::MailComposeViewController* composer, const QString& supportAddress,
          platform::MailComposeViewControllerDelegate* delegate);

} // namespace FeedbackMail
