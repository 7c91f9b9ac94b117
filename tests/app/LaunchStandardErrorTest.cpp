// The process's standard-error filter.
#include "app/StandardErrorFilter.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace {

QByteArray contents(FILE* file)
{
    // The stream was just written to, so it must be flushed and repositioned before it may be
    // read.
    std::fflush(file);
    std::rewind(file);
    QByteArray bytes;
    char buffer[256];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, static_cast<qsizetype>(n));
    return bytes;
}

TEST(StandardErrorFilter, DropsOnlyWritesBeginningWithTheMarker)
{
    FILE* target = std::tmpfile();
    ASSERT_NE(target, nullptr);
    FILE* filtered = StandardErrorFilter::wrap(target);
    ASSERT_NE(filtered, nullptr);

    // The marker counts with its colon, in this case and at the very start: the first two entries
    // qualify, the second being the bare marker. The other four each miss one of these.
    const char* writes[] = {
        "AssertMacros: dropped\n",
        "AssertMacros:",
        "AssertMacros kept, no colon\n",
        "assertmacros: kept, other case\n",
        "AssertMacro\n",
        "note AssertMacros: kept, not at the start\n",
    };
    // Dropped text must still be reported as written, and each call has to reach the filter by
    // itself: joined in one buffer, only the beginning of the first text would be looked at.
    for (const char* text : writes)
        EXPECT_GE(std::fputs(text, filtered), 0) << text;
    EXPECT_GT(std::fprintf(filtered, "AssertMacros: %d dropped\n", 2), 0);
    EXPECT_GT(std::fprintf(filtered, "line %d kept\n", 3), 0);
    EXPECT_FALSE(std::ferror(filtered)) << "a dropped write is no failure of the stream";

    EXPECT_EQ(contents(target), QByteArray("AssertMacros kept, no colon\n"
                                           "assertmacros: kept, other case\n"
                                           "AssertMacro\n"
                                           "note AssertMacros: kept, not at the start\n"
                                           "line 3 kept\n"));
    std::fclose(filtered);
    std::fclose(target);
}

// The installed filter sits in front of file descriptor 2 for every writer of
// stderr, Qt's log included.
TEST(StandardErrorFilter, InstalledFilterGuardsTheProcessStream)
{
    QTemporaryFile capture;
    ASSERT_TRUE(capture.open());
    // Empties the stream first, or text buffered earlier would end up in the capture; the flush
    // before the descriptor is restored likewise keeps this test's text out of the real one.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    ASSERT_GE(dup2(capture.handle(), STDERR_FILENO), 0);

    StandardErrorFilter::install();
    StandardErrorFilter::install(); // a second call changes nothing
    std::fputs("AssertMacros: hidden\n", stderr);
    std::fputs("shown\n", stderr);
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    // The bare message pattern puts the marker at the start of the line, where the filter looks.
    qSetMessagePattern("%{message}");
    qWarning("AssertMacros: hidden too");
    qWarning("shown too");
    std::fflush(stderr);

    dup2(saved, STDERR_FILENO);
    close(saved);
    capture.seek(0);
    EXPECT_EQ(capture.readAll(), QByteArray("shown\nshown too\n"));
}

} // namespace
