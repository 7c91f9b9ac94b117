/*
 * Turns two signs of a crash into text reports: a fatal Qt message, caught by a chained message
 * handler, and a marker file still present at the next start. start settles the key, fixes the
 * folder, inspects the old marker, writes a new one and then installs the handler. stop takes back
 * the handler and the marker, and the file-level variables carry the state between these calls.
 */
#include "platform/app/CrashReporter.h"

#include "platform/app/Bundle.h"
#include "platform/app/Clock.h"
#include "platform/app/Paths.h"
#include "platform/app/UserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <utility>

namespace platform {

namespace {

const char* const ApiKeySetting = "CrashReporterAPIKey";

bool g_running = false;
bool g_crashedLastSession = false;
QString g_folder;
QtMessageHandler g_previousHandler = nullptr;

QString markerFile()
{
    return g_folder + "/session.marker";
}

void writeReport(const QString& kind, const QString& body)
{
    const QDateTime now = Clock::now();
    QFile report(g_folder + "/report-" + now.toString("yyyyMMdd-hhmmss-zzz") + '-' + kind + ".txt");
    // NewOnly refuses an existing file, so a second report of the same kind in the same
    // millisecond is dropped.
    if (!report.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return;
    const QString text = "Time: " + now.toString(Qt::ISODateWithMs) + "\nVersion: " + Bundle::version()
                         + "\nProcess: " + QString::number(QCoreApplication::applicationPid()) + '\n' + body;
    report.write(text.toUtf8());
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        // The context's file and function can be null, as in release builds, so placeholders stand
        // in for them.
        writeReport("fatal", QString("Kind: fatal message\nWhere: %1:%2 %3\nMessage: %4\n")
                                 .arg(QString::fromUtf8(context.file ? context.file : "?"))
                                 .arg(context.line)
                                 .arg(QString::fromUtf8(context.function ? context.function : ""))
                                 .arg(message));
        // The report says it all; the next start need not report this session again.
        QFile::remove(markerFile());
    }
    // Messages of every type go on to the handler that was there before, so ordinary logging
    // continues.
    g_previousHandler(type, context, message);
}

} // namespace

bool CrashReporter::start(const QString& apiKey)
{
    if (g_running)
        return true;
    // A stored setting wins even when it is empty, so an empty stored key keeps the reporter off.
    const QString key = UserDefaults::standard().objectForKey(ApiKeySetting).isValid()
                            ? UserDefaults::standard().stringForKey(ApiKeySetting)
                            : apiKey;
    if (key.isEmpty())
        return false;

    g_folder = reportFolder();

    QFile marker(markerFile());
    // This has to come before the marker is opened for writing below, which creates the file.
    g_crashedLastSession = marker.exists();
    if (g_crashedLastSession) {
        QByteArray lastSession;
        if (marker.open(QIODevice::ReadOnly)) {
            lastSession = marker.readAll();
            marker.close();
        }
        writeReport("unclean-exit", "Kind: the last session ended without a clean exit\nLast session: "
                                        + QString::fromUtf8(lastSession) + '\n');
    }
    if (marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
        marker.write(("started " + Clock::now().toString(Qt::ISODateWithMs) + ", version " + Bundle::version()
                      + ", process " + QString::number(QCoreApplication::applicationPid()))
                         .toUtf8());

    // Installed only once g_folder is set, because handleMessage writes its report there.
    g_previousHandler = qInstallMessageHandler(handleMessage);
    g_running = true;
    // start may run again after a stop, so this flag registers the exit routine just once.
    static bool stopsAtExit = false;
    if (!std::exchange(stopsAtExit, true))
        qAddPostRoutine(CrashReporter::stop);
    return true;
}

void CrashReporter::stop()
{
    if (!g_running)
        return;
    // Keep a handler installed after ours; it still chains through ours.
    const QtMessageHandler current = qInstallMessageHandler(g_previousHandler);
    if (current != handleMessage)
        qInstallMessageHandler(current);
    QFile::remove(markerFile());
    g_running = false;
}

// False until start has found a marker; stop leaves the answer as it is.
bool CrashReporter::didCrashInLastSession()
{
    return g_crashedLastSession;
}

QString CrashReporter::reportFolder()
{
    const QString folder = Paths::configFolder() + "/CrashReports";
    QDir().mkpath(folder);
    return folder;
}

} // namespace platform
