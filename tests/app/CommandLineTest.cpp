// The program's command line, run against the real binary: help and the
// version are printed without touching any profile, a line it does not
// understand gets the usage on standard error and exit status 2.
#include "platform/app/Bundle.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each case runs the velkin binary as a child process with its own temporary home, then compares
// exit status, both output streams and the files left behind. The table of cases drives one loop:
// a row's arguments go onto the command line after a data folder inside that home, and its text
// lists say what each stream must hold. An empty list also means that the stream must stay empty.
// The home is listed last, after the process has ended, so anything it wrote has had time to
// appear.
struct Case
{
    const char* name;
    QStringList arguments;
    int exitCode;
    // Texts the named stream holds; the other stream stays empty.
    QStringList out;
    QStringList err;
};

// Hidden entries and folders count too, so even an empty profile folder or a dot file shows up in
// the result. Without NoDotAndDotDot the list would never be empty, because "." and ".." would be
// in it.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

TEST(CommandLine, AnswersHelpVersionAndWrongLinesWithoutTouchingAProfile)
{
    const QString usage = "Usage: velkin [options] [url]";
    const QString deviceLine = "--device <phone|tablet>  The screens to show: phone (the default) or tablet.\n";
    const QString dataDirLine = "--data-dir <folder>      A folder of its own for all of the app's data.\n";
    const Case cases[] = {
        {"help", {"--help"}, 0, {usage, deviceLine, dataDirLine, "url "}, {}},
        {"short help beside a launch line", {"-h", "--device", "tablet", "velkin://localhost/importTip"}, 0,
         {usage}, {}},
        {"version", {"--version"}, 0, {"velkin " + platform::Bundle::version() + '\n'}, {}},
        {"unknown option", {"--no-such-option"}, 2, {}, {"velkin: Unknown option 'no-such-option'.", usage, deviceLine}},
        {"Qt's own option", {"-platform", "offscreen"}, 2, {}, {"velkin: Unknown option", usage}},
        {"device not known", {"--device", "watch"}, 2, {}, {"--device must be phone or tablet, not \"watch\"", usage}},
        {"data folder without a value", {"--data-dir"}, 2, {}, {"Missing value after '--data-dir'.", usage}},
        {"two URLs", {"velkin://a", "velkin://b"}, 2, {}, {"only one URL may be given", usage}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew on every pass, so a file left by one case cannot fail the next.
        QTemporaryDir home;
        QProcess velkin;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_CACHE_HOME", home.filePath("cache"));
        // No display: these answers need none.
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        velkin.setProcessEnvironment(environment);
        velkin.setWorkingDirectory(home.path());
        // The data folder lies inside the temporary home, so a run that did open a profile would
        // leave it where filesBelow looks. It comes first, which leaves the bare "--data-dir" of
        // one case as the last word on its line, with no value after it.
        velkin.start(QCoreApplication::applicationDirPath() + "/velkin",
                     QStringList{"--data-dir=" + home.filePath("profile")} + c.arguments);
        ASSERT_TRUE(velkin.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(velkin.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(velkin.readAllStandardError());

        // Checked beside the exit code, which means nothing after a crash.
        EXPECT_EQ(velkin.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(velkin.exitCode(), c.exitCode) << err.toStdString();
        for (const QString& text : c.out)
            EXPECT_TRUE(out.contains(text)) << text.toStdString() << " in:\n" << out.toStdString();
        for (const QString& text : c.err)
            EXPECT_TRUE(err.contains(text)) << text.toStdString() << " in:\n" << err.toStdString();
        // Catches text on the wrong stream: a usage error lists nothing for standard output, so
        // even one stray character there fails the case.
        EXPECT_EQ(c.out.isEmpty(), out.isEmpty()) << out.toStdString();
        EXPECT_EQ(c.err.isEmpty(), err.isEmpty()) << err.toStdString();
        EXPECT_EQ(filesBelow(home.path()), QStringList()) << "no profile, data or settings made";
    }
}

} // namespace
