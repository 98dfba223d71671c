/*
 * Checks the clock behind the frame loop, with hand-driven microsecond sources in place of real
 * ones. The first fixture drives Time alone: scaled and real time, the cap on long frames, and UTC
 * in 100 ns ticks. The second runs a whole engine and counts how many fixed steps each frame
 * makes. In both, the time advances only when the test moves it.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

class TimeTest : public ::testing::Test {
protected:
    TimeTest() {
        time.SetClock([this] { return now; });
    }
    void Advance(std::int64_t micros) {
        now += micros;
        time.BeginFrame();
    }

    // Not zero on purpose: the first frame must measure from the reading taken when the clock was
    // set, giving 16667 and not 17667.
    std::int64_t now = 1000;
    Time time;
};

TEST_F(TimeTest, FirstFrameCountsFromTheClockOrigin) {
    Advance(16667);
    EXPECT_EQ(time.FrameCount(), 1);
    EXPECT_EQ(time.DeltaMicros(), 16667);
    EXPECT_EQ(time.TimeMicros(), 16667);
}

TEST_F(TimeTest, TimeScaleZeroHoldsGameTimeButNotRealTime) {
    Advance(10000);
    time.SetTimeScale(0.0f);
    Advance(10000);
    EXPECT_EQ(time.DeltaMicros(), 0);
    // The 10000 us from before the pause are kept, while real time has counted both frames.
    EXPECT_EQ(time.TimeMicros(), 10000);
    EXPECT_EQ(time.UnscaledTimeMicros(), 20000);
    EXPECT_DOUBLE_EQ(time.UnscaledDeltaTime(), 0.01);
}

TEST_F(TimeTest, HalfTimeScaleHalvesTheDelta) {
    time.SetTimeScale(0.5f);
    Advance(20000);
    EXPECT_EQ(time.DeltaMicros(), 10000);
    EXPECT_DOUBLE_EQ(time.DeltaTime(), 0.01);
}

TEST_F(TimeTest, LongFrameIsCappedForGameTimeOnly) {
    time.SetMaximumDeltaTime(0.1);
    Advance(2000000);
    // The 2 s frame is cut to 0.1 s for the game, and the unscaled delta still reports all of it.
    EXPECT_EQ(time.DeltaMicros(), 100000);
    EXPECT_EQ(time.UnscaledDeltaMicros(), 2000000);
}

TEST_F(TimeTest, UtcShiftMovesTheWallClock) {
    time.SetUtcSource([] { return 638000000000000000LL; });
    time.ShiftUtc(600000000LL);
    time.ShiftUtc(-100000000LL);
    // Shifts add up: +60 s and -10 s in ticks give 500000000.
    EXPECT_EQ(time.UtcNowTicks(), 638000000500000000LL);
}

// The game turns the clock into calendar dates; a clock shifted near the end must not run past it.
TEST_F(TimeTest, UtcStaysInsideTheCalendar) {
    time.SetUtcSource([] { return Time::MAX_UTC_TICKS - 10; });
    time.ShiftUtc(100);
    // Ten ticks below the end plus 100 would overshoot, so the result stays at the limit.
    EXPECT_EQ(time.UtcNowTicks(), Time::MAX_UTC_TICKS);
    time.SetUtcSource([] { return std::int64_t{50}; });
    time.ShiftUtc(-1000);
    // 50 + 100 - 1000 is below zero, which is before the first day of the calendar.
    EXPECT_EQ(time.UtcNowTicks(), 0);
    // The two halves sum to exactly the lowest 64-bit value, and the earlier shifts already stand
    // at -900, so plain addition would overflow.
    time.ShiftUtc(std::numeric_limits<std::int64_t>::min() / 2);
    time.ShiftUtc(std::numeric_limits<std::int64_t>::min() / 2);
    EXPECT_EQ(time.UtcNowTicks(), 0);
}

TEST_F(TimeTest, SystemUtcIsAfterTheYear2020) {
    Time fresh;
    // 2020-01-01 in 100 ns ticks since 0001-01-01.
    EXPECT_GT(fresh.UtcNowTicks(), 637134336000000000LL);
}

TEST_F(TimeTest, InvalidSettingsAreRefused) {
    EXPECT_THROW(time.SetTimeScale(-1.0f), std::invalid_argument);
    EXPECT_THROW(time.SetFixedDeltaTime(0.0), std::invalid_argument);
    EXPECT_THROW(time.SetMaximumDeltaTime(-0.5), std::invalid_argument);
    // A refused value leaves the setting as it was.
    EXPECT_FLOAT_EQ(time.TimeScale(), 1.0f);
}

class FixedStepTest : public ::testing::Test {
protected:
    class FixedCounter : public Component {
    public:
        void FixedUpdate() override { ++count; }
        int count = 0;
    };

    FixedStepTest() {
        engine.time().SetClock([this] { return now; });
        engine.time().SetFixedDeltaTime(0.02);
    }
    // Returns only the steps made by this one frame, as the difference in the running count.
    int StepsOfFrame(std::int64_t delta) {
        const int before = counter.count;
        now += delta;
        engine.RunOneFrame();
        return counter.count - before;
    }

    // The clock lambda reads this member and the counter lives in the engine, so the three must
    // stay declared in this order.
    std::int64_t now = 0;
    Engine engine;
    FixedCounter& counter = engine.CreateObject("Counter").AddComponent<FixedCounter>();
};

TEST_F(FixedStepTest, FixedStepsCarryTheRemainderToLaterFrames) {
    struct Case {
        std::int64_t delta;
        int steps;
    };
    // The first frame starts the component; fixed updates begin with the second.
    StepsOfFrame(0);
    // With 20000 us steps the remainders are 15000, 10000, 5000, 10000, 0 and 0. The second frame,
    // for instance, has 15000 + 15000, makes one step and carries 10000.
    const std::vector<Case> cases = {{15000, 0}, {15000, 1}, {15000, 1}, {5000, 0}, {50000, 3}, {0, 0}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(StepsOfFrame(cases[i].delta), cases[i].steps) << "case " << i;
    }
}

TEST_F(FixedStepTest, PausedTimeMakesNoFixedSteps) {
    StepsOfFrame(0);
    engine.time().SetTimeScale(0.0f);
    EXPECT_EQ(StepsOfFrame(100000), 0);
}

} // namespace
} // namespace engine
