/*
 * Runs the steps of a delivery in order: build the MIME text, write it to the outbox, open the
 * file in the mail program. The result starts as Failed, so each early return needs to set only
 * the error, and Sent is assigned after the last step.
 */
#include "platform/mail/MailHandOver.h"

#include "platform/app/Clock.h"
#include "platform/mail/MailOutbox.h"
#include "platform/mail/MailProgram.h"
#include "platform/mail/MimeMessageBuilder.h"

#include <QFile>

namespace platform {

MailDelivery MailHandOver::deliver(const MailMessage& message)
{
    MailDelivery delivery;
    QString reason;
    delivery.file = MailOutbox::write(MimeMessageBuilder::build(message, Clock::now()), &reason);
    if (delivery.file.isEmpty()) {
        delivery.error = "The message could not be written: " + reason;
        return delivery;
    }
    if (!MailProgram::open(delivery.file)) {
        // Nobody will read it; it need not lie around with the mail's values.
        QFile::remove(delivery.file);
        delivery.file.clear();
        delivery.error = QStringLiteral("No mail program could be started.");
        return delivery;
    }
    delivery.result = MailComposeResult::Sent;
    return delivery;
}

} // namespace platform
