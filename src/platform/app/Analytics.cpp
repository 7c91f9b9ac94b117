#include "platform/app/Analytics.h"

#include "platform/app/Clock.h"
#include "platform/app/Paths.h"

#include <QFile>
#include <QThreadPool>

namespace platform {

namespace {

// One thread, so lines keep the order they were logged in. Lines still
// queued at exit are written before the process ends.
struct Writer
{
    Writer() { pool.setMaxThreadCount(1); }
    QThreadPool pool;
};

QThreadPool& writer()
{
    static Writer w;
    return w.pool;
}

void append(const QString& name)
{
    const QByteArray line = (Clock::now().toString(Qt::ISODateWithMs) + ' ' + name + '\n').toUtf8();
    const QString file = Analytics::logFile();
    writer().start([line, file] {
        QFile log(file);
        if (log.open(QIODevice::WriteOnly | QIODevice::Append))
            log.write(line);
    });
}

} // namespace

void Analytics::startSession(const QString& appKey)
{
    Q_UNUSED(appKey);
    append(QStringLiteral("session-start"));
}

void Analytics::logEvent(const QString& name)
{
    append(name);
}

QString Analytics::logFile()
{
    return Paths::configFolder() + "/events.log";
}

void Analytics::flush()
{
    writer().waitForDone();
}

} // namespace platform
