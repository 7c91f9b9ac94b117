#pragma once

#include "platform/mail/MailComposeResult.h"
#include "platform/mail/MailMessage.h"

#include <QString>

namespace platform {

// Where one hand-over ended: Sent with the file handed over, or Failed with
// the reason and no file left behind.
struct MailDelivery
{
    MailComposeResult result = MailComposeResult::Failed;
    QString file;
    QString error;
};

// A composed mail on its way out, without any screen: built as a MIME
// message dated now, written to the outbox and opened in the mail program.
class MailHandOver
{
public:
    static MailDelivery deliver(const MailMessage& message);
};

} // namespace platform
