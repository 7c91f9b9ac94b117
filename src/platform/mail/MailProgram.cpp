#include "platform/mail/MailProgram.h"

#include "platform/app/UserDefaults.h"

#include <QProcess>

namespace platform {

namespace {

const char* const CanSendSetting = "MailCanSend";
constexpr int QueryTimeoutMs = 3000;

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
    return QProcess::startDetached("xdg-open", {emlPath});
}

void MailProgram::setLauncher(Launcher replacement)
{
    launcher() = std::move(replacement);
}

} // namespace platform
