/*
 * Keeps the main thread's event loop turning while a test waits, and runs curl as a child process
 * on top of that wait, so a server on the same thread can answer it.
 */
#include "Serving.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

bool serveUntil(const std::function<bool()>& done, int timeoutMs)
{
    // Wakes the loop every 5 ms; without it WaitForMoreEvents could block with `done()` and the
    // timeout left unchecked.
    QTimer tick;
    tick.start(5);
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

CurlResult curl(const QStringList& arguments)
{
    static const QByteArray marker = "\n@@status@@";
    QProcess process;
    process.start(QStringLiteral("curl"), QStringList { QStringLiteral("-s"), QStringLiteral("-w"),
                  QString::fromLatin1(marker) + QStringLiteral("%{http_code}") } + arguments);
    serveUntil([&] { return process.state() == QProcess::NotRunning; }, 60000);
    CurlResult result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    QByteArray out = process.readAllStandardOutput();
    // The last match is curl's own, even if the body contains the same text.
    const qsizetype at = out.lastIndexOf(marker);
    if (at >= 0) {
        result.status = out.mid(at + marker.size()).toInt();
        out.truncate(at);
    }
    result.body = out;
    return result;
}
