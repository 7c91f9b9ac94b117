#pragma once

#include "platform/mail/MailMessage.h"

#include <QByteArray>
#include <QDateTime>

namespace platform {

// Writes a mail as a MIME message with GMime. Headers with other than ASCII
// text are encoded; the body is UTF-8, and an HTML body travels as
// multipart/alternative with a plain-text rendering beside it. Attachments
// follow in multipart/mixed, base64 encoded, under their given name made safe
// (no "/", "\" or control characters) and their given type; an empty or
// malformed type is taken from the bytes. Recipients that do not read as
// mail addresses are left out.
class MimeMessageBuilder
{
public:
    static QByteArray build(const MailMessage& message, const QDateTime& date);
};

} // namespace platform
