// Sequences of engine reports the real engine produces only by timing: each
// load must still be told as one start and one end.
#include "platform/web/LoadTracker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using platform::LoadTracker;
using platform::URLError;

namespace {

const QUrl kA("http://127.0.0.1:8080/a");
const QUrl kB("http://127.0.0.1:8080/b");

// Optional because engineEnded() takes either an error or std::nullopt, the latter meaning that
// the load finished well.
std::optional<URLError> cancelled(const QUrl& url)
{
    return URLError::withCode(URLError::Cancelled, url);
}

// Events written as letters: S started, F finished, X<code> failed.
std::string letters(const std::vector<LoadTracker::Event>& events)
{
    std::string text;
    // Joined without separators, so a failure followed by a start reads "X-999S". An error code is
    // read only from events that are neither Started nor Finished.
    for (const LoadTracker::Event& event : events) {
        if (event.kind == LoadTracker::Event::Kind::Started)
            text += "S";
        else if (event.kind == LoadTracker::Event::Kind::Finished)
            text += "F";
        else
            text += "X" + std::to_string(event.error.code);
    }
    return text;
}

// Steps run in order; what they told, as letters.
struct Sequence
{
    const char* name;
    // Each sequence gets the tracker and calls it in its own order, joining the letters of every
    // step that returns events.
    std::function<std::string(LoadTracker&)> run;
    std::string told;
    // Checked after run() has returned, so it describes the state the whole sequence leaves
    // behind.
    bool loadingAfter;

    friend void PrintTo(const Sequence& sequence, std::ostream* out) { *out << sequence.name; }
};

class LoadTrackerTest : public ::testing::TestWithParam<Sequence>
{
};

TEST_P(LoadTrackerTest, TellsEachLoadOnce)
{
    // A new tracker for each sequence, which therefore begins idle.
    LoadTracker tracker;
    EXPECT_EQ(GetParam().run(tracker), GetParam().told);
    EXPECT_EQ(tracker.isLoading(), GetParam().loadingAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, LoadTrackerTest,
    ::testing::Values(
        Sequence{"EngineStartOfABegunLoadIsNotToldAgain",
                 [](LoadTracker& t) {
                     std::string told = letters(t.begin(kA));
                     // The trailing slash is deliberate: the engine may spell the address
                     // differently from the one asked for, and the start must still be recognised
                     // as the begun load's.
                     EXPECT_TRUE(t.claimEngineStart(QUrl("http://127.0.0.1:8080/a/")));
                     return told += letters(t.engineEnded(kA, std::nullopt));
                 },
                 "SF", false},
        Sequence{"AStartNobodyAskedAboutIsNotClaimed",
                 [](LoadTracker& t) {
                     auto told = letters(t.begin(kA));
                     EXPECT_TRUE(t.claimEngineStart(kA));
                     // Being busy with kA is not enough to claim a start; the address has to fit
                     // as well.
                     EXPECT_FALSE(t.claimEngineStart(kB));
                     return told;
                 },
                 "S", true},
        Sequence{"RedirectKeepsTheLoadGoing",
                 [](LoadTracker& t) {
                     std::string told = letters(t.begin(kA));
                     // Must add no letters, since a second start would give "SSF". From here on
                     // the load goes by kB, and the end reported for kB closes it.
                     told += letters(t.redirect(kB));
                     return told += letters(t.engineEnded(kB, std::nullopt));
                 },
                 "SF", false},
        Sequence{"RedirectWhileIdleIsANewLoad",
                 [](LoadTracker& t) {
                     // With nothing going on, the same call has to tell the start itself.
                     std::string told = letters(t.redirect(kB));
                     return told += letters(t.engineEnded(kB, std::nullopt));
                 },
                 "SF", false},
        Sequence{"TheReplacedLoadsLateCancelIsDropped",
                 [](LoadTracker& t) {
                     std::string told = letters(t.begin(kA));
                     // Beginning kB while kA is still loading is expected to end kA as cancelled
                     // and then start kB, which accounts for "X-999S".
                     told += letters(t.begin(kB));
                     // Arrives when kB is already the current load. Taken for kB's end, it would
                     // tell a second failure and leave the real finish without a load.
                     told += letters(t.engineEnded(kA, cancelled(kA)));
                     return told += letters(t.engineEnded(kB, std::nullopt));
                 },
                 "SX-999SF", false},
        Sequence{"AStoppedLoadIsToldOnceThoughTheEngineAlsoSaysSo",
                 [](LoadTracker& t) {
                     std::string told = letters(t.begin(kA));
                     told += letters(t.stop());
                     // stop() has already told the cancellation, so the engine's own report must
                     // add nothing.
                     return told += letters(t.engineEnded(kA, cancelled(kA)));
                 },
                 "SX-999", false},
        Sequence{"StopWhileIdleTellsNothing", [](LoadTracker& t) { return letters(t.stop()); }, "", false},
        Sequence{"AFailureEndsTheLoad",
                 [](LoadTracker& t) {
                     std::string told = letters(t.begin(kA));
                     // A code other than the cancelled one passes through to the event, here as
                     // -1004.
                     return told += letters(t.engineEnded(kA, URLError::withCode(URLError::CannotConnectToHost, kA)));
                 },
                 "SX-1004", false}),
    [](const ::testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

} // namespace
