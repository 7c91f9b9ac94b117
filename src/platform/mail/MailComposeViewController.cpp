/*
 * The setters collect a message, and the hand-over starts by itself once the view has appeared.
 * viewDidAppear() queues handOver(), which delivers the message and calls finish(); a view that
 * disappears first calls finish() with Cancelled instead. m_finished is shared by these paths so
 * that one outcome is reported.
 */
#include "platform/mail/MailComposeViewController.h"

#include "platform/mail/MailComposePanel.h"
#include "platform/mail/MailHandOver.h"
#include "platform/mail/MailProgram.h"

#include <QTimer>

namespace platform {

MailComposeViewController::MailComposeViewController(QObject* parent)
    : ViewController(parent)
{
}

bool MailComposeViewController::canSendMail()
{
    return MailProgram::canSendMail();
}

void MailComposeViewController::setSubject(const QString& subject)
{
    m_message.subject = subject;
}

void MailComposeViewController::setToRecipients(const QStringList& recipients)
{
    m_message.toRecipients = recipients;
}

void MailComposeViewController::setMessageBody(const QString& body, bool isHTML)
{
    m_message.body = body;
    m_message.bodyIsHTML = isHTML;
}

void MailComposeViewController::addAttachmentData(const QByteArray& data, const QString& mimeType,
                                                  const QString& fileName)
{
    m_message.attachments.append({data, mimeType, fileName});
}

void MailComposeViewController::loadView()
{
    // The panel shows the message as it is now, whereas handOver() sends what m_message holds when
    // it runs.
    setView(new MailComposePanel(m_message));
}

void MailComposeViewController::viewDidAppear(bool)
{
    // After the presentation has finished, so the delegate may dismiss.
    if (m_finished || m_handOverQueued)
        return;
    m_handOverQueued = true;
    QTimer::singleShot(0, this, &MailComposeViewController::handOver);
}

void MailComposeViewController::viewDidDisappear(bool)
{
    if (!m_finished)
        finish(MailComposeResult::Cancelled, {});
}

void MailComposeViewController::handOver()
{
    // The view may have disappeared between queueing and this call, and Cancelled has then been
    // reported.
    if (m_finished)
        return;
    const MailDelivery delivery = MailHandOver::deliver(m_message);
    m_outboxFile = delivery.file;
    finish(delivery.result, delivery.error);
}

void MailComposeViewController::finish(MailComposeResult result, const QString& error)
{
    // Set before the delegate is told, because its dismissal leads to viewDidDisappear(), which
    // would otherwise report Cancelled as well.
    m_finished = true;
    if (m_delegate)
        m_delegate->mailComposeController(this, result, error);
    else
        dismissViewController(true);
}

} // namespace platform
