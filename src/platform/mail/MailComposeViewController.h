#pragma once

#include "platform/mail/MailComposeViewControllerDelegate.h"
#include "platform/mail/MailMessage.h"
#include "platform/ui/DelegatePointer.h"
#include "platform/ui/ViewController.h"

namespace platform {

// A mail being composed, presented like any screen. Once on screen it hands
// the mail to the desktop's mail program (see MailHandOver), where the user
// finishes and sends it, and tells its delegate Sent or Failed; the delegate
// dismisses it. Dismissed before that, it hands nothing over and the
// delegate hears Cancelled. Without a delegate it dismisses itself.
class MailComposeViewController : public ViewController
{
    Q_OBJECT

public:
    explicit MailComposeViewController(QObject* parent = nullptr);

    static bool canSendMail();

    MailComposeViewControllerDelegate* mailComposeDelegate() const { return m_delegate.get(); }
    void setMailComposeDelegate(MailComposeViewControllerDelegate* delegate) { m_delegate = delegate; }

    void setSubject(const QString& subject);
    void setToRecipients(const QStringList& recipients);
    void setMessageBody(const QString& body, bool isHTML);
    void addAttachmentData(const QByteArray& data, const QString& mimeType, const QString& fileName);

    const MailMessage& message() const { return m_message; }
    // The file handed to the mail program, once it was.
    QString outboxFile() const { return m_outboxFile; }

protected:
    void loadView() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void handOver();
    void finish(MailComposeResult result, const QString& error);

    MailMessage m_message;
    DelegatePointer<MailComposeViewControllerDelegate> m_delegate;
    QString m_outboxFile;
    bool m_handOverQueued = false;
    bool m_finished = false;
};

} // namespace platform
