// Long press and pan on plain widgets: when a gesture begins, what it
// reports, and that widgets made later are watched as well.
#include "PointerInput.h"

#include "platform/web/LongPressGestureRecognizer.h"
#include "platform/web/PanGestureRecognizer.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using platform::GestureRecognizer;
using State = GestureRecognizer::State;

namespace platform {
// Lives in namespace platform because googletest finds PrintTo by argument-dependent lookup, which
// searches the namespace of the enclosing class, not this file's unnamed one.
inline void PrintTo(GestureRecognizer::State state, std::ostream* out)
{
    // Indexed by the enumerator's value, so the names must keep the order of
    // GestureRecognizer::State; a state added past Failed needs its name here too, or the lookup
    // runs off the array.
    static const char* names[] = {"Possible", "Began", "Changed", "Ended", "Cancelled", "Failed"};
    *out << names[int(state)];
}
} // namespace platform

namespace {

// A view with an inner widget at (50, 40), as a web view holds its engine's
// input widget.
class GestureFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view = std::make_unique<QWidget>();
        view->resize(400, 600);
        // Owned by the view through Qt's parent link, so the raw pointer is valid only as long as
        // the view.
        inner = new QWidget(view.get());
        inner->setGeometry(50, 40, 300, 500);
        view->show();
    }

    void record(GestureRecognizer* recognizer)
    {
        // State and location are copied while the signal is being delivered, because the same
        // recognizer moves on and later shows only its last state. The recognizer is also the
        // context object, so the connection ends with it.
        QObject::connect(recognizer, &GestureRecognizer::recognized, recognizer, [this](GestureRecognizer* r) {
            states.push_back(r->state());
            locations.push_back(r->locationInView());
        });
    }

    std::unique_ptr<QWidget> view;
    QWidget* inner = nullptr;
    std::vector<State> states;
    std::vector<QPointF> locations;
};

struct Press
{
    const char* name;
    QPointF moveBy;  // moved once, right after going down
    int holdMs;      // then held this long before letting go
    // Empty when the gesture does not begin: failing emits no recognized signal, so it leaves
    // nothing here.
    std::vector<State> told;

    friend void PrintTo(const Press& c, std::ostream* out) { *out << c.name; }
};

class LongPressTest : public GestureFixture, public ::testing::WithParamInterface<Press>
{
};

TEST_P(LongPressTest, BeginsOnlyForAPressHeldStill)
{
    auto* recognizer = new platform::LongPressGestureRecognizer(view.get());
    recognizer->setMinimumPressDuration(0.3);
    recognizer->setAllowableMovement(20);
    record(recognizer);
    // Events go to the inner widget while the recognizer was given the outer view, so a gesture is
    // seen only if the view's descendants are watched.
    PointerInput input(inner);
    const QPointF down(100, 100);

    input.press(down, 1000);
    input.move(down + GetParam().moveBy, 1010);
    // Really waits with the event loop running, so time-driven work can happen during the hold.
    // The timestamps passed to the steps are only numbers and make no time pass.
    QTest::qWait(GetParam().holdMs);
    input.release(down + GetParam().moveBy, 1010 + GetParam().holdMs);

    EXPECT_EQ(states, GetParam().told);
    // Presses that do not begin record no location, and front() on an empty vector is undefined.
    if (!locations.empty()) {
        // The inner widget's (100, 100) is (150, 140) in the view. The move comes before the
        // gesture begins, so the {12, 12} case must report (162, 152), not the point first
        // pressed.
        EXPECT_EQ(locations.front(), QPointF(150, 140) + GetParam().moveBy); // in the view's coordinates
    }
}

// With 0.3 seconds and a movement of 20 allowed, 500 ms is long enough and 100 ms is not; {12, 12}
// is about 17 in a straight line and stays within, {25, 0} does not. The names become part of the
// test names, so they must be unique and plain letters or digits.
INSTANTIATE_TEST_SUITE_P(
    Presses, LongPressTest,
    ::testing::Values(Press{"HeldStill", {0, 0}, 500, {State::Began, State::Ended}},
                      Press{"HeldWithinTheAllowedMovement", {12, 12}, 500, {State::Began, State::Ended}},
                      Press{"LetGoTooSoon", {0, 0}, 100, {}},
                      Press{"MovedTooFar", {25, 0}, 500, {}}),
    [](const ::testing::TestParamInfo<Press>& info) { return std::string(info.param.name); });

TEST_F(GestureFixture, ALongPressIsSeenOnWidgetsMadeLater)
{
    auto* recognizer = new platform::LongPressGestureRecognizer(view.get());
    recognizer->setMinimumPressDuration(0.2);
    record(recognizer);
    auto* later = new QWidget(inner);
    later->setGeometry(10, 10, 100, 100);
    later->show();

    // No release follows, so Began has to come from the wait alone and is the only state expected.
    PointerInput(later).press({5, 5}, 1000);
    QTest::qWait(400);

    // Fatal on purpose, since the next line reads the first location.
    ASSERT_EQ(states, (std::vector{State::Began}));
    // Adds up the offsets through both parents: (5, 5) + (10, 10) + (50, 40) = (65, 55).
    EXPECT_EQ(locations.front(), QPointF(65, 55));
}

TEST(LongPressCancelsTest, ThePressATakenOverGestureHeldNeverLetsGoInTheView)
{
    struct Case
    {
        bool cancels;
        int holdMs;
        int moves;    // reaching the view
        int releases; // reaching the view
    };
    const Case cases[] = {
        {false, 400, 1, 1}, // only looking
        {true, 400, 0, 0},  // taken over: no click in the view
        {true, 50, 1, 1},   // let go before it began: an ordinary click
    };
    for (const Case& c : cases) {
        // A new view, widget and recognizer for each case, so the counts start from zero.
        QWidget view;
        auto* inner = new CountingWidget(&view);
        inner->resize(200, 200);
        view.show();
        auto* recognizer = new platform::LongPressGestureRecognizer(&view);
        recognizer->setMinimumPressDuration(0.2);
        recognizer->setCancelsTouchesInView(c.cancels);
        PointerInput input(inner);

        input.press({50, 50}, 1000);
        QTest::qWait(c.holdMs);
        input.move({52, 50}, 1000 + c.holdMs);
        input.release({52, 50}, 1001 + c.holdMs);

        // The press arrives in every case, taken over or not, because the gesture has not begun
        // when the button goes down.
        EXPECT_EQ(inner->presses, 1) << c.cancels << " " << c.holdMs;
        EXPECT_EQ(inner->moves, c.moves) << c.cancels << " " << c.holdMs;
        EXPECT_EQ(inner->releases, c.releases) << c.cancels << " " << c.holdMs;
        // 200 matches the minimum duration of 0.2 seconds set above: a 400 ms hold ends as a
        // gesture, a 50 ms one fails.
        EXPECT_EQ(recognizer->state(), c.holdMs > 200 ? State::Ended : State::Failed);
    }
}

struct Drag
{
    const char* name;
    QPointF by;
    int ms;
    std::vector<State> told;
    int velocitySign; // of the horizontal velocity at the end

    friend void PrintTo(const Drag& c, std::ostream* out) { *out << c.name; }
};

// Four moves of a drag long enough to begin at the first.
const std::vector<State> kFourMoves = {State::Began, State::Changed, State::Changed, State::Changed, State::Ended};

class PanTest : public GestureFixture, public ::testing::WithParamInterface<Drag>
{
};

TEST_P(PanTest, ReportsTranslationAndVelocity)
{
    auto* recognizer = new platform::PanGestureRecognizer(view.get());
    record(recognizer);
    PointerInput input(inner);
    const QPointF from(150, 200);
    const Drag& drag = GetParam();

    input.press(from, 1000);
    // Four equal steps in distance and time: {120, 5} in 80 ms moves by (30, 1.25) every 20 ms.
    // The release repeats the last point and time, so a pan that begins at the first move tells
    // Began, three Changed and Ended.
    for (int step = 1; step <= 4; ++step)
        input.move(from + drag.by * (step / 4.0), 1000 + drag.ms * step / 4);
    input.release(from + drag.by, 1000 + drag.ms);

    EXPECT_EQ(states, drag.told);
    // A drag too short to begin has no translation or velocity to compare, so its velocitySign is
    // not used.
    if (states.empty())
        return;
    // Measured from the point pressed, so the distance spent before the pan began counts too.
    EXPECT_EQ(recognizer->translationInView(), drag.by);
    const double vx = recognizer->velocityInView().x();
    // Gives 1, 0 or -1, which leaves the test independent of the exact speed computed.
    EXPECT_EQ((vx > 0) - (vx < 0), drag.velocitySign) << vx;
}

INSTANTIATE_TEST_SUITE_P(
    Drags, PanTest,
    ::testing::Values(Drag{"SwipeRight", {120, 5}, 80, kFourMoves, 1}, Drag{"SwipeLeft", {-120, 0}, 80, kFourMoves, -1},
                      Drag{"TooShortToBegin", {6, 0}, 80, {}, 0}),
    [](const ::testing::TestParamInfo<Drag>& info) { return std::string(info.param.name); });

TEST_F(GestureFixture, APanThatStoppedBeforeLettingGoEndsWithoutSpeed)
{
    auto* recognizer = new platform::PanGestureRecognizer(view.get());
    PointerInput input(inner);

    input.press({100, 100}, 1000);
    input.move({200, 100}, 1050);
    // Same place as the last move but 550 ms later, so the speed of the 100 covered in the first
    // 50 ms must no longer count. Only the timestamps carry that pause; nothing waits.
    input.release({200, 100}, 1600);

    EXPECT_EQ(recognizer->state(), State::Ended);
    EXPECT_EQ(recognizer->velocityInView(), QPointF(0, 0));
}

} // namespace
