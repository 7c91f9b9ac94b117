/*
 * Tests the mail composer from presentation to report, with a real window and a launcher that only
 * records paths. Each test builds the same mail with itemMail(), and most present it on a
 * ComposerScreen and run the event loop with settle(). They then compare three things: the reports
 * the screen collected, the paths in `launched`, and what is left in the outbox or on screen. The
 * hand-over runs from the event loop, so nothing may be expected of it before settle().
 */
#include "platform/mail/MailComposeViewController.h"
#include "platform/mail/MailOutbox.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include "MailFixture.h"
#include "ParsedMail.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>

using namespace platform;

namespace {

// A screen that answers the composer as the app's screens do: it notes the
// result and dismisses the composer.
class ComposerScreen : public ViewController, public MailComposeViewControllerDelegate
{
    Q_OBJECT

public:
    struct Report
    {
        MailComposeResult result;
        QString error;
        QString file;
    };
    // One entry for each callback, so a size of 1 also proves that the composer did not report
    // twice.
    QList<Report> reports;

    void mailComposeController(MailComposeViewController* controller, MailComposeResult result,
                               const QString& error) override
    {
        // The outbox path is noted here, while the controller is certainly alive; the tests read
        // it after the dismissal.
        reports.append({result, error, controller->outboxFile()});
        controller->dismissViewController(true);
    }
};

class MailComposeViewControllerTest : public MailFixture
{
protected:
    void SetUp() override
    {
        // The base goes first: it sets the data folder and the recording launcher that every later
        // step relies on.
        MailFixture::SetUp();
        screen = new ComposerScreen;
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
    }

    // The caller passes the delegate so that a test can also leave it out. The attachment has an
    // empty type, and the body holds an escaped ampersand that must come through unchanged.
    MailComposeViewController* itemMail(MailComposeViewControllerDelegate* delegate)
    {
        auto* composer = new MailComposeViewController;
        composer->setSubject("Velkin Message");
        composer->setToRecipients({"anna@example.org"});
        composer->setMessageBody("<html><body>Bank<br/>login : anna&amp;co<br/></body></html>", true);
        composer->addAttachmentData("picture bytes", "", "velkin_Bank_1.png");
        composer->setMailComposeDelegate(delegate);
        return composer;
    }

    static void settle()
    {
        // One pass may queue work for the next, such as the end of a presentation followed by the
        // hand-over, so a single pass might stop halfway. No pass waits for new events.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    QStringList outboxFiles() const { return QDir(MailOutbox::folder()).entryList({"*.eml"}, QDir::Files); }

    Window window{Window::phoneSize(true)};
    ComposerScreen* screen = nullptr;
};

} // namespace

TEST_F(MailComposeViewControllerTest, PresentedComposerHandsItsMailOverAndReportsSentOnce)
{
    screen->presentViewController(itemMail(screen), true);
    EXPECT_TRUE(launched.isEmpty()); // not before the presentation has finished
    settle();

    ASSERT_EQ(screen->reports.size(), 1);
    EXPECT_EQ(screen->reports[0].result, MailComposeResult::Sent);
    EXPECT_TRUE(screen->reports[0].error.isEmpty());
    // Comparing whole lists checks both that there was exactly one launch and that it got the file
    // named in the report.
    EXPECT_EQ(launched, QStringList({screen->reports[0].file}));
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    const ParsedMail mail = ParsedMail::parseFile(screen->reports[0].file);
    EXPECT_EQ(mail.subject, "Velkin Message");
    EXPECT_EQ(mail.to, QStringList({"anna@example.org"}));
    EXPECT_EQ(mail.html, "<html><body>Bank<br/>login : anna&amp;co<br/></body></html>");
    ASSERT_EQ(mail.attachments.size(), 1);
    EXPECT_EQ(mail.attachments[0].fileName, "velkin_Bank_1.png");
    EXPECT_EQ(mail.attachments[0].data, "picture bytes");
}

TEST_F(MailComposeViewControllerTest, DismissedBeforeTheHandOverReportsCancelledAndHandsNothingOver)
{
    auto* composer = itemMail(screen);
    screen->presentViewController(composer, true);
    // What the app does when the lock comes up over an open composer.
    composer->dismissViewController(true);
    // Only now do events run, so the dismissal above came before the hand-over could start.
    settle();

    ASSERT_EQ(screen->reports.size(), 1);
    EXPECT_EQ(screen->reports[0].result, MailComposeResult::Cancelled);
    EXPECT_TRUE(launched.isEmpty());
    // The mail must not merely stay unlaunched: no file of it may remain in the outbox either.
    EXPECT_TRUE(outboxFiles().isEmpty());
}

TEST_F(MailComposeViewControllerTest, FailedHandOverReportsFailedWithTheReason)
{
    // The launcher reads this member at each call, so setting it after SetUp() still takes effect.
    launcherStarts = false;
    screen->presentViewController(itemMail(screen), true);
    settle();

    ASSERT_EQ(screen->reports.size(), 1);
    EXPECT_EQ(screen->reports[0].result, MailComposeResult::Failed);
    EXPECT_EQ(screen->reports[0].error, "No mail program could be started.");
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(MailComposeViewControllerTest, ComposerWithoutDelegateDismissesItself)
{
    QPointer<MailComposeViewController> composer = itemMail(nullptr);
    screen->presentViewController(composer, true);
    settle();

    // With no delegate there are no reports, so the recorded launch is the only sign that the mail
    // was handed over.
    EXPECT_EQ(launched.size(), 1);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(MailComposeViewControllerTest, PanelShowsTheMailAsPlainText)
{
    auto* composer = itemMail(screen);
    // Replaces the subject from itemMail() with one that contains markup.
    composer->setSubject("<b>Velkin</b> Message");
    QStringList texts;
    for (QLabel* label : composer->view()->findChildren<QLabel*>()) {
        // A QLabel guesses the format by default and would show the subject in bold instead of
        // with its tags.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        texts << label->text();
    }
    EXPECT_TRUE(texts.contains("<b>Velkin</b> Message"));
    EXPECT_TRUE(texts.contains("To: anna@example.org"));
    EXPECT_TRUE(texts.contains("velkin_Bank_1.png"));
    // This composer was never presented, so the test deletes it itself.
    delete composer;
}

#include "MailComposeViewControllerTest.moc"
