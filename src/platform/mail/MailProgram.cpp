#include "platform/mail/MailProgram.h"

#include "platform/app/UserDefaults.h"

#include <QProcess>

#include <set>

namespace platform {

namespace {

const char* const CanSendSetting = "MailCanSend";
constexpr int QueryTimeoutMs = 3000;
constexpr int DefaultAnswerMs = 1500;

int& answerWaitMs()
{
    static int instance = DefaultAnswerMs;
    return instance;
}

// Never destroyed, so hand-overs still running at exit stay known.
std::set<QProcess*>& runningHandOvers()
{
    static auto* instance = new std::set<QProcess*>;
    return *instance;
}

MailProgram::Launcher& launcher()
{
    static MailProgram::Launcher instance;
    return instance;
}

bool hasDefaultProgram(const QString& mimeType)
{
    QProcess query;
    query.start("xdg-mime", {"query", "default", mimeType});
    if (!query.waitForFinished(QueryTimeoutMs)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0
           && !query.readAllStandardOutput().trimmed().isEmpty();
}

// xdg-open ends at once with an error when it finds no program. On desktops
// where it runs the program itself it stays until that program exits, so
// when it still runs after a moment the hand-over has worked and it is left
// to run.
bool startXdgOpen(const QString& emlPath)
{
    auto* process = new QProcess;
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start("xdg-open", {emlPath});
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (!process->waitForFinished(answerWaitMs())) {
        // Left to run, also past our own exit: deleting it would kill the
        // mail program on desktops where xdg-open becomes that program.
        runningHandOvers().insert(process);
        QObject::connect(process, &QProcess::finished, process, [process] {
            runningHandOvers().erase(process);
            process->deleteLater();
        });
        return true;
    }
    const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return opened;
}

} // namespace

bool MailProgram::canSendMail()
{
    const QVariant forced = UserDefaults::standard().objectForKey(CanSendSetting);
    if (forced.isValid())
        return forced.toBool();
    return hasDefaultProgram("message/rfc822") || hasDefaultProgram("x-scheme-handler/mailto");
}

bool MailProgram::open(const QString& emlPath)
{
    if (launcher())
        return launcher()(emlPath);
    return startXdgOpen(emlPath);
}

void MailProgram::setLauncher(Launcher replacement)
{
    launcher() = std::move(replacement);
}

void MailProgram::setAnswerWait(int milliseconds)
{
    answerWaitMs() = milliseconds;
}

} // namespace platform
