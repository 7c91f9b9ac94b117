#pragma once

#include "platform/mail/MailMessage.h"

#include <QWidget>

namespace platform {

// What a composer shows while it hands its mail to the mail program: the
// subject, the recipients and the attachments' names.
class MailComposePanel : public QWidget
{
    Q_OBJECT

public:
    explicit MailComposePanel(const MailMessage& message, QWidget* parent = nullptr);
};

} // namespace platform
