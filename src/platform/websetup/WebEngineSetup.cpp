/*
 * Prepares the process environment in two steps around the making of the application object. The
 * first merges engine flags into an environment variable; the second tries out OpenGL and, if it
 * works, asks Qt's widgets to compose with it. Both depend on the same test for a missing display.
 */
#include "platform/websetup/WebEngineSetup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <unistd.h>

namespace platform {

namespace {

const QList<QByteArray> kQuietFlags = {
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-domain-reliability",
    "--disable-sync",
    "--no-pings",
};

// Reads the environment because prepareWebEngine() runs before an application object exists that
// could name its platform.
bool displayless()
{
    const QByteArray platformName = qgetenv("QT_QPA_PLATFORM");
    return platformName.startsWith("offscreen") || platformName.startsWith("minimal");
}

} // namespace

QByteArray webEngineFlags(const QByteArray& givenFlags, bool runningAsRoot, bool withoutDisplay)
{
    // simplified() folds runs of whitespace into one space, so the split yields whole flags; an
    // empty input still yields one empty entry, removed next.
    QList<QByteArray> flags = givenFlags.simplified().split(' ');
    flags.removeAll(QByteArray());
    // Compares whole flags, so passing a previous result in again adds no duplicates.
    auto add = [&flags](const QByteArray& flag) {
        if (!flags.contains(flag))
            flags.append(flag);
    };
    if (runningAsRoot)
        add("--no-sandbox");
    if (withoutDisplay)
        add("--disable-gpu");
    for (const QByteArray& flag : kQuietFlags)
        add(flag);
    return flags.join(' ');
}

void prepareWebEngine()
{
    // The engine renders through OpenGL contexts shared with Qt's; this must
    // be set before the application object is made.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            webEngineFlags(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), geteuid() == 0, displayless()));
}

void composeWindowsForWebEngine()
{
    // The platform can also be chosen on the command line, which the environment test alone would
    // miss.
    if (displayless() || QGuiApplication::platformName() == QLatin1String("offscreen")
        || qEnvironmentVariableIsSet("QT_WIDGETS_RHI"))
        return;
    // A trial context on an offscreen surface shows whether OpenGL works before the variables
    // commit the windows to it.
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.create();
    if (!context.create() || !context.makeCurrent(&surface))
        return;
    context.doneCurrent();
    qputenv("QT_WIDGETS_RHI", "1");
    qputenv("QT_WIDGETS_RHI_BACKEND", "opengl");
}

} // namespace platform
