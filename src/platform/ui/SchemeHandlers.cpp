/*
 * Finds out from desktop entries whether a URL's scheme has a program, and opens URLs either in
 * this process or through an external opener. Schemes given an in-process handler are remembered
 * in a process-wide set, which openURL() checks first. Other URLs each start a QProcess, whose
 * failure is reported to one process-wide handler if one is set.
 */
#include "platform/ui/SchemeHandlers.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTextStream>

namespace platform {

namespace {

// Whether a desktop entry file lists the MIME type and is not hidden.
bool entryRegisters(const QString& fileName, const QString& mimeType)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    bool inMainGroup = false;
    bool listed = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith('[')) {
            // Only the main group counts; keys in other groups, such as desktop actions, are
            // passed over.
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inMainGroup)
            continue;
        // A hidden entry is out at once, even when its MimeType line came first.
        if (line.startsWith("Hidden=") && line.mid(7).trimmed() == "true")
            return false;
        if (line.startsWith("MimeType=")) {
            // For example, "MimeType=text/html;x-scheme-handler/mailto;" splits into two types,
            // the empty part after the last semicolon being dropped.
            const QStringList types = line.mid(9).split(';', Qt::SkipEmptyParts);
            listed = types.contains(mimeType, Qt::CaseInsensitive);
        }
    }
    return listed;
}

const char* const kDesktopOpener = "xdg-open";

QSet<QString>& handledSchemes()
{
    static QSet<QString> schemes;
    return schemes;
}

std::function<void(const QUrl&)>& openFailed()
{
    static std::function<void(const QUrl&)> handler;
    return handler;
}

void tellOpenFailed(const QUrl& url)
{
    if (openFailed())
        openFailed()(url);
}

// Runs the desktop's opener for one URL and tells when it found no program
// (it did not start, or it ended with an error). An opener still running at
// quit (it may wait for the program it started) is stopped; the program it
// started goes on.
void runDesktopOpener(const QUrl& url)
{
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, url](QProcess::ProcessError error) {
        // A crash is also reported by finished(), which cleans up; after FailedToStart no
        // finished() comes, so the cleanup is done here.
        if (error != QProcess::FailedToStart)
            return;
        tellOpenFailed(url);
        opener->deleteLater();
    });
    QObject::connect(opener, &QProcess::finished, opener, [opener, url](int exitCode, QProcess::ExitStatus status) {
        // Being killed at quit counts as a crash exit, so it is not reported as a failure to open.
        if (status == QProcess::NormalExit && exitCode != 0)
            tellOpenFailed(url);
        opener->deleteLater();
    });
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, opener, [opener] {
        opener->kill();
        // Gives the killed process up to one second to end before its QProcess is destroyed.
        opener->waitForFinished(1000);
    });
    opener->start(QString::fromLatin1(kDesktopOpener), {url.toString(QUrl::FullyEncoded)});
}

} // namespace

bool SchemeHandlers::canOpenURL(const QUrl& url)
{
    if (url.scheme().isEmpty())
        return false;
    const QString mimeType = "x-scheme-handler/" + url.scheme().toLower();
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        QDirIterator entries(folder, {"*.desktop"}, QDir::Files, QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            if (entryRegisters(entries.next(), mimeType))
                return true;
        }
    }
    return false;
}

bool SchemeHandlers::openURL(const QUrl& url)
{
    if (url.isEmpty())
        return false;
    // QDesktopServices is used just for schemes with a handler set here; for others it would open
    // the URL by its own means, without the failure report.
    if (handledSchemes().contains(url.scheme().toLower()))
        return QDesktopServices::openUrl(url);
    runDesktopOpener(url);
    return true;
}

void SchemeHandlers::setUrlHandler(const QString& scheme, QObject* receiver, const char* method)
{
    // Kept in lower case, so that openURL() matches the scheme however it was written.
    handledSchemes().insert(scheme.toLower());
    QDesktopServices::setUrlHandler(scheme, receiver, method);
}

void SchemeHandlers::unsetUrlHandler(const QString& scheme)
{
    handledSchemes().remove(scheme.toLower());
    QDesktopServices::unsetUrlHandler(scheme);
}

void SchemeHandlers::setOpenFailedHandler(std::function<void(const QUrl&)> handler)
{
    openFailed() = std::move(handler);
}

} // namespace platform
