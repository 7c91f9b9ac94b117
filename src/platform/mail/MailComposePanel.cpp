/*
 * Builds a fixed column of labels from the message once, in the constructor, so later changes to
 * the message do not show. The stretches above and below keep the column vertically centred.
 */
#include "platform/mail/MailComposePanel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace platform {

namespace {

QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // QLabel would otherwise guess the format, and a subject such as "<b>Hi</b>" would be shown as
    // bold text instead of as written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(text);
    return label;
}

} // namespace

MailComposePanel::MailComposePanel(const MailMessage& message, QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addStretch();

    QLabel* subject = plainLabel(message.subject, this);
    QFont bold = subject->font();
    bold.setBold(true);
    subject->setFont(bold);
    layout->addWidget(subject);
    if (!message.toRecipients.isEmpty())
        layout->addWidget(plainLabel(tr("To: %1").arg(message.toRecipients.join(", ")), this));
    for (const MailAttachment& attachment : message.attachments)
        layout->addWidget(plainLabel(attachment.fileName, this));
    layout->addWidget(plainLabel(tr("Opening your mail program…"), this));
    layout->addStretch();
}

} // namespace platform
