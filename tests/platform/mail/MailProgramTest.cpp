#include "platform/mail/MailProgram.h"

#include "MailFixture.h"
#include "ScopedEnvironment.h"

#include <QDir>
#include <QFile>

using namespace platform;

namespace {

// What a fake xdg-mime prints for each type it is asked about, and how it exits.
struct QueryCase
{
    const char* name;
    const char* messageProgram;
    const char* mailtoProgram;
    int exitCode;
    bool canSend;
};

void PrintTo(const QueryCase& c, std::ostream* out)
{
    *out << c.name;
}

class MailProgramTest : public MailFixture
{
protected:
    void SetUp() override
    {
        MailFixture::SetUp();
        environment.set("PATH", folder.file("bin").toUtf8());
    }

    void installXdgMime(const QueryCase& c)
    {
        installScript("xdg-mime", QString("#!/bin/sh\n"
                                          "case \"$1 $2 $3\" in\n"
                                          "  'query default message/rfc822') printf '%1' ;;\n"
                                          "  'query default x-scheme-handler/mailto') printf '%2' ;;\n"
                                          "esac\n"
                                          "exit %3\n")
                                      .arg(c.messageProgram, c.mailtoProgram)
                                      .arg(c.exitCode));
    }

    // An xdg-open that notes the file it was given, then runs the given lines.
    void installXdgOpen(const QString& lines)
    {
        installScript("xdg-open", QString("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n%2\n").arg(openedNote(), lines));
    }
    QString openedNote() const { return folder.file("opened"); }
    QString readOpenedNote() const
    {
        QFile note(openedNote());
        return note.open(QIODevice::ReadOnly) ? QString::fromUtf8(note.readAll()) : QString();
    }

    void installScript(const QString& name, const QString& text)
    {
        QDir().mkpath(folder.file("bin"));
        QFile script(folder.file("bin/" + name));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(text.toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    ScopedEnvironment environment;
};

class MailProgramQueryTest : public MailProgramTest, public ::testing::WithParamInterface<QueryCase>
{
};

} // namespace

TEST_P(MailProgramQueryTest, CanSendWhenXdgMimeNamesAProgramForMessagesOrMailto)
{
    installXdgMime(GetParam());
    EXPECT_EQ(MailProgram::canSendMail(), GetParam().canSend);
}

INSTANTIATE_TEST_SUITE_P(Registrations, MailProgramQueryTest,
                         ::testing::Values(QueryCase{"MessageFiles", "thunderbird.desktop\\n", "", 0, true},
                                           QueryCase{"MailtoLinks", "", "org.gnome.Evolution.desktop\\n", 0, true},
                                           QueryCase{"Nothing", "", "", 0, false},
                                           QueryCase{"OnlyBlanks", "\\n", "  \\n", 0, false},
                                           QueryCase{"QueryFails", "thunderbird.desktop\\n", "thunderbird.desktop\\n", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MailProgramTest, WithoutXdgMimeNothingCanSend)
{
    EXPECT_FALSE(MailProgram::canSendMail());
}

TEST_F(MailProgramTest, SettingAnswersInsteadOfTheDesktop)
{
    installXdgMime({"", "thunderbird.desktop\\n", "", 0, true});
    // As set in code, and as read back from the settings file after a restart.
    for (const QVariant& no : {QVariant(false), QVariant("false")}) {
        UserDefaults::standard().setObject(no, "MailCanSend");
        EXPECT_FALSE(MailProgram::canSendMail());
    }
    installXdgMime({"", "", "", 0, false});
    for (const QVariant& yes : {QVariant(true), QVariant("true")}) {
        UserDefaults::standard().setObject(yes, "MailCanSend");
        EXPECT_TRUE(MailProgram::canSendMail());
    }
}

TEST_F(MailProgramTest, XdgOpenGetsTheFileAndItsAnswerCounts)
{
    MailProgram::setLauncher({});
    const QString eml = folder.file("message.eml");

    // Answers are waited for long enough that a loaded machine still
    // sees the exit codes; the default wait comes back for the last cases.
    MailProgram::setAnswerWait(30000);
    installXdgOpen("exit 0");
    EXPECT_TRUE(MailProgram::open(eml));
    EXPECT_EQ(readOpenedNote(), eml);

    // What xdg-open says when no program takes the file.
    installXdgOpen("echo 'xdg-open: no method available' >&2; exit 3");
    EXPECT_FALSE(MailProgram::open(eml));

    // Still running a moment later: it runs the mail program itself.
    MailProgram::setAnswerWait(1500);
    installXdgOpen("/bin/sleep 5");
    EXPECT_TRUE(MailProgram::open(eml));

    QFile::remove(folder.file("bin/xdg-open"));
    EXPECT_FALSE(MailProgram::open(eml));
}
