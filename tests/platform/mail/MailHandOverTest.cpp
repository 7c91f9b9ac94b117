/*
 * Tests the delivery of a mail without any user interface: the message is written as an .eml file
 * in the outbox, and its path goes to the launcher. The fixture's launcher records the path and
 * answers with `launcherStarts`, so both outcomes can be played through. Each test compares the
 * returned MailDelivery with the recorded launches and with the files really in the folder.
 * Delivery also clears out old files, which the last test checks with back-dated ones.
 */
#include "platform/mail/MailHandOver.h"
#include "platform/mail/MailOutbox.h"

#include "MailFixture.h"
#include "ParsedMail.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace platform;

namespace {

// Every permission bit that belongs to the group or to others; a file is private when none of them
// is set.
const QFile::Permissions OthersAccess = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                        | QFile::WriteOther | QFile::ExeOther;

class MailHandOverTest : public MailFixture
{
protected:
    // Builds an equal message at each call, so a test can deliver one and compare the result with
    // another.
    MailMessage feedback() const
    {
        MailMessage message;
        message.subject = "Velkin Feedback";
        message.toRecipients = {"support@example.org"};
        message.body = "<html><body>App: Velkin v1.0<br/>Feedback here: </body></html>";
        message.bodyIsHTML = true;
        return message;
    }
    QStringList outboxFiles() const { return QDir(MailOutbox::folder()).entryList({"*.eml"}, QDir::Files); }

    // Writes a file whose modification time lies `ageSeconds` in the past. A failed ASSERT leaves
    // only this helper, not the test that called it.
    void writeOld(const QString& name, qint64 ageSeconds)
    {
        QFile file(MailOutbox::folder() + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
        // The data must reach the disk before the time is set, as a later write would set the time
        // back to now.
        file.flush();
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                     QFileDevice::FileModificationTime));
    }
};

} // namespace

TEST_F(MailHandOverTest, MessageIsWrittenPrivatelyAndHandedToTheMailProgram)
{
    const MailDelivery delivery = MailHandOver::deliver(feedback());

    EXPECT_EQ(delivery.result, MailComposeResult::Sent);
    EXPECT_TRUE(delivery.error.isEmpty());
    EXPECT_EQ(launched, QStringList({delivery.file}));
    EXPECT_EQ(QFileInfo(delivery.file).dir(), QDir(MailOutbox::folder()));
    EXPECT_TRUE(delivery.file.endsWith(".eml"));
    EXPECT_FALSE(delivery.file.startsWith(Paths::documentsFolder()));
    // Masking leaves the owner's bits out, so the check does not depend on which of those are set.
    EXPECT_EQ(QFile::permissions(delivery.file) & OthersAccess, 0);
    EXPECT_EQ(QFile::permissions(MailOutbox::folder()) & OthersAccess, 0);

    const ParsedMail mail = ParsedMail::parseFile(delivery.file);
    EXPECT_EQ(mail.subject, "Velkin Feedback");
    EXPECT_EQ(mail.to, QStringList({"support@example.org"}));
    EXPECT_EQ(mail.html, feedback().body);

    // A second mail gets a file of its own.
    const MailDelivery next = MailHandOver::deliver(feedback());
    // The same message is delivered twice, so the file name cannot depend on the content alone.
    EXPECT_NE(next.file, delivery.file);
    EXPECT_EQ(outboxFiles().size(), 2);
}

TEST_F(MailHandOverTest, NoProgramStartedIsAFailureThatLeavesNoFile)
{
    launcherStarts = false;
    const MailDelivery delivery = MailHandOver::deliver(feedback());

    EXPECT_EQ(delivery.result, MailComposeResult::Failed);
    EXPECT_EQ(delivery.error, "No mail program could be started.");
    EXPECT_TRUE(delivery.file.isEmpty());
    // The launcher was asked once, so the file had been written by then and was removed after the
    // refusal.
    EXPECT_EQ(launched.size(), 1);
    EXPECT_TRUE(outboxFiles().isEmpty());
}

TEST_F(MailHandOverTest, UnwritableOutboxIsAFailureAndStartsNothing)
{
    // A file where the outbox folder belongs: nothing can be written there.
    QFile blocker(Paths::temporaryFolder() + "/outbox");
    // Opening for writing creates the file, which then occupies the folder's name.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const MailDelivery delivery = MailHandOver::deliver(feedback());
    EXPECT_EQ(delivery.result, MailComposeResult::Failed);
    // Only the start is fixed, since the rest gives the reason and may differ between systems.
    EXPECT_TRUE(delivery.error.startsWith("The message could not be written: ")) << delivery.error.toStdString();
    EXPECT_TRUE(delivery.file.isEmpty());
    EXPECT_TRUE(launched.isEmpty());
}

TEST_F(MailHandOverTest, FilesOlderThanADayAreClearedAtTheNextMail)
{
    // Two days are 172800 seconds, well past the limit of one day; the other file, at 3600
    // seconds, is well within it. Neither comes near enough to the limit for a slow run to matter.
    writeOld("message-old.eml", 2 * 24 * 60 * 60);
    writeOld("message-recent.eml", 60 * 60);

    MailHandOver::deliver(feedback());
    const QStringList files = outboxFiles();
    EXPECT_FALSE(files.contains("message-old.eml"));
    EXPECT_TRUE(files.contains("message-recent.eml"));
    // The recent file and the one just delivered.
    EXPECT_EQ(files.size(), 2);
}
