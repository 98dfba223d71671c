/*
 * These tests check time arithmetic, duration and date formatting, and the level and pause events
 * of the game loop. The clock is passed to DateTimeService as a function, so a fixed moment makes
 * each expected value exact. GameLoopService likewise takes a function for the time scale, and the
 * fixture records what it receives instead of changing a real one. Level subscriptions last for
 * one raise, so tests subscribe again before expecting another call.
 */
#include "businesslogic/service/DateTimeService.h"
#include "businesslogic/service/GameLoopService.h"

#include <gtest/gtest.h>

#include <vector>

namespace ov::businesslogic {
namespace {

const common::DateTime NOW(2024, 5, 1, 12, 0, 0);

DateTimeService FixedClock() {
    return DateTimeService([] { return NOW; });
}

TEST(DateTimeServiceTest, DifferenceIsPositiveForAMomentInTheFuture) {
    const DateTimeService service = FixedClock();
    // Both calls read the same fixed clock, so the 90 seconds added come back unchanged. With a
    // running clock the difference would shrink between the calls.
    EXPECT_DOUBLE_EQ(service.GetCurrentTimeDifferenceInSeconds(service.GetCurrentTimePlusSecondsPeriod(90.0)),
                     90.0);
    EXPECT_DOUBLE_EQ(service.GetCurrentTimeDifferenceInSeconds(NOW - common::TimeSpan::FromSeconds(5.0)),
                     -5.0);
}

struct DurationFormat {
    double seconds;
    const char* pattern;
    const char* expected;
};

// Readable parameter in test names and failure messages.
void PrintTo(const DurationFormat& c, std::ostream* os) {
    *os << "seconds=" << c.seconds << " pattern=\"" << c.pattern << "\""
        << " expected=\"" << c.expected << "\"";
}

class DateTimeFormatTest : public ::testing::TestWithParam<DurationFormat> {};

TEST_P(DateTimeFormatTest, FormatsSecondsAsADuration) {
    EXPECT_EQ(FixedClock().GetFormattedString(GetParam().seconds, GetParam().pattern), GetParam().expected);
}

// Fractions are cut, not rounded: 59.4 shows 00:59. 3725 seconds are 3600 + 120 + 5, hence
// 01:02:05. The backslashes escape the colons in the pattern.
INSTANTIATE_TEST_SUITE_P(Countdowns, DateTimeFormatTest,
                         ::testing::Values(DurationFormat{90.0, "mm\\:ss", "01:30"},
                                           DurationFormat{0.0, "mm\\:ss", "00:00"},
                                           DurationFormat{59.4, "mm\\:ss", "00:59"},
                                           DurationFormat{3725.0, "hh\\:mm\\:ss", "01:02:05"}));

// A regrowth moment read from a save can lie near the calendar's end; adding a level's regrowth to it must
// not throw, or the level would never end and its harvest would be lost.
TEST(DateTimeServiceTest, PeriodBeyondTheCalendarStopsAtItsEnd) {
    const DateTimeService service = FixedClock();
    // The exact distance from the clock to the last moment; 240 seconds more lies past the end,
    // while the 1e300 cases are far too large for a tick count at all.
    const double toTheEnd = (common::DateTime::MaxValue() - NOW).TotalSeconds();
    EXPECT_EQ(service.GetCurrentTimePlusSecondsPeriod(toTheEnd + 240.0), common::DateTime::MaxValue());
    EXPECT_EQ(service.GetCurrentTimePlusSecondsPeriod(1e300), common::DateTime::MaxValue());
    EXPECT_EQ(service.GetCurrentTimePlusSecondsPeriod(-1e300), common::DateTime::MinValue());
    EXPECT_EQ(service.GetCurrentTimePlusSecondsPeriod(60.0), NOW + common::TimeSpan::FromSeconds(60.0));
}

TEST(DateTimeServiceTest, FormatsTicksAsADateTime) {
    // Given ticks rather than seconds, the same method name formats a calendar moment, so HH and
    // mm are the time of day and not a duration.
    EXPECT_EQ(FixedClock().GetFormattedString(NOW.Ticks(), "yyyy-MM-dd HH:mm"), "2024-05-01 12:00");
}

struct Rounding {
    double seconds;
    std::int64_t ticks;
};

// Readable parameter in test names and failure messages.
void PrintTo(const Rounding& c, std::ostream* os) {
    *os << "seconds=" << c.seconds << " ticks=" << c.ticks;
}

class DateTimeRoundingTest : public ::testing::TestWithParam<Rounding> {};

TEST_P(DateTimeRoundingTest, SecondsBecomeTicksAndSubtractionsInWholeMilliseconds) {
    const DateTimeService service = FixedClock();
    EXPECT_EQ(service.GetTicksFromSeconds(GetParam().seconds), GetParam().ticks);
    // Subtracting must use the same rounding as the tick conversion, so the distance back to NOW
    // equals the expected ticks exactly.
    EXPECT_EQ((NOW - service.SubtractSeconds(NOW, GetParam().seconds)).Ticks(), GetParam().ticks);
}

// A second has 10,000,000 ticks and a millisecond 10,000. 0.0004 s is 0.4 ms and rounds to 0;
// 0.0006 s is 0.6 ms and rounds up to one millisecond.
INSTANTIATE_TEST_SUITE_P(Milliseconds, DateTimeRoundingTest,
                         ::testing::Values(Rounding{1.0, 10'000'000}, Rounding{0.0004, 0},
                                           Rounding{0.0006, 10'000}, Rounding{2.5, 25'000'000}));

TEST(DateTimeServiceTest, TicksBecomeSeconds) {
    EXPECT_DOUBLE_EQ(FixedClock().GetSecondsFromTicks(15'000'000), 1.5);
}

TEST(DateTimeServiceTest, ReadsTheInjectedClockEveryTime) {
    common::DateTime now = NOW;
    // The clock captures now by reference, so moving the variable on after construction must show
    // in the next read. A service that stored the time once would return the old value.
    const DateTimeService service([&now] { return now; });
    now = now + common::TimeSpan::FromSeconds(30.0);
    EXPECT_EQ(service.GetCurrentTime(), now);
}

class GameLoopServiceTest : public ::testing::Test {
protected:
    // Declared before the service whose callback writes to it, so it exists first and is destroyed
    // last.
    std::vector<float> scales;
    GameLoopService service{[this](float scale) { scales.push_back(scale); }};
};

TEST_F(GameLoopServiceTest, LevelCompleteServesEachSubscriptionOnce) {
    int calls = 0;
    service.OnLevelComplete().Add(common::Action<>::From([&calls] { ++calls; }));
    service.LevelComplete();
    // The first raise used up the subscription, so this one reaches nobody and calls stays at 1.
    service.LevelComplete();
    EXPECT_EQ(calls, 1);
    service.OnLevelComplete().Add(common::Action<>::From([&calls] { ++calls; }));
    service.LevelComplete();
    EXPECT_EQ(calls, 2);
}

TEST_F(GameLoopServiceTest, SubscriberThatThrowsStillLeavesNoSubscriberBehind) {
    int calls = 0;
    // If this subscriber survived its own exception, the second LevelComplete would throw again
    // and the new subscriber's count could not be relied on.
    service.OnLevelComplete().Add(common::Action<>::From([] { throw std::runtime_error("boom"); }));
    EXPECT_THROW(service.LevelComplete(), std::runtime_error);
    service.OnLevelComplete().Add(common::Action<>::From([&calls] { ++calls; }));
    service.LevelComplete();
    EXPECT_EQ(calls, 1);
}

TEST_F(GameLoopServiceTest, PauseAndResumeSetTheTimeScaleAndRaiseBoth) {
    std::vector<bool> raised;
    service.OnPauseGame().Add(common::Action<bool>::From([&](bool paused) {
        raised.push_back(paused);
        EXPECT_EQ(service.PauseGame(), paused) << "the flag is stored before the raise";
    }));
    service.SetPauseGame(true);
    service.SetPauseGame(false);
    // Pausing sets the scale to 0 and resuming sets it back to 1.
    EXPECT_EQ(scales, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace ov::businesslogic
