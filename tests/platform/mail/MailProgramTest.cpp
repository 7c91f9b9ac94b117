#include "platform/mail/MailProgram.h"

#include "FakeDesktopOpener.h"
#include "MailFixture.h"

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
    void installXdgMime(const QueryCase& c)
    {
        desktop.installProgram("xdg-mime", QString("#!/bin/sh\n"
                                                   "case \"$1 $2 $3\" in\n"
                                                   "  'query default message/rfc822') printf '%1' ;;\n"
                                                   "  'query default x-scheme-handler/mailto') printf '%2' ;;\n"
                                                   "esac\n"
                                                   "exit %3\n")
                                               .arg(c.messageProgram, c.mailtoProgram)
                                               .arg(c.exitCode));
    }

    FakeDesktopOpener desktop;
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
    desktop.install("exit 0");
    EXPECT_TRUE(MailProgram::open(eml));
    EXPECT_EQ(desktop.asked(), eml);

    // What xdg-open says when no program takes the file.
    desktop.install("echo 'xdg-open: no method available' >&2; exit 3");
    EXPECT_FALSE(MailProgram::open(eml));

    // Still running a moment later: it runs the mail program itself.
    MailProgram::setAnswerWait(1500);
    desktop.install("/bin/sleep 5");
    EXPECT_TRUE(MailProgram::open(eml));

    desktop.remove();
    EXPECT_FALSE(MailProgram::open(eml));
}
