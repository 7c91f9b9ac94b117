#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

// A file attached to a mail, as the caller gave it.
struct MailAttachment
{
    QByteArray data;
    QString mimeType;
    QString fileName;
};

// A mail as a composer holds it before it is written out. The body goes in
// exactly as given: an HTML body is already escaped by whoever built it.
struct MailMessage
{
    QString subject;
    QStringList toRecipients;
    QString body;
    bool bodyIsHTML = false;
    QList<MailAttachment> attachments;
};

} // namespace platform
