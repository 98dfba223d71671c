/*
 * Checks a signed duration held as a 64-bit count of ticks, ten million to the second. The tests
 * build durations from seconds, minutes, hours or days, then look at their text, their components
 * and totals, and the limits of the range. The ordinary factory and the operators throw on values
 * that do not fit, while the clamped factory always yields a duration.
 */
#include "common/time/TimeSpan.h"

#include "common/text/FormatError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace ov::common {
namespace {

TEST(TimeSpanTest, CustomPatternsShowComponents) {
    struct Case {
        double seconds;
        const char* pattern;
        const char* expected;
    };
    // Patterns show components, not totals: 3910 seconds are 1 hour, 5 minutes and 10 seconds, so
    // mm and ss give 05:10 and the hour is lost. In the same way 90061 seconds without a day field
    // read 01:01:01. Fractions are cut, so 59.9 shows 59, and a custom pattern does not print the
    // minus sign of -90.
    const std::vector<Case> cases = {
        {90, "mm\\:ss", "01:30"},
        {3660, "mm\\:ss", "01:00"},
        {3910, "mm\\:ss", "05:10"},
        {59.9, "mm\\:ss", "00:59"},
        {0, "mm\\:ss", "00:00"},
        {3661, "hh\\:mm\\:ss", "01:01:01"},
        {90061, "hh\\:mm\\:ss", "01:01:01"},
        {90061, "d\\.hh\\:mm\\:ss", "1.01:01:01"},
        {90061, "dd' days 'h'h'", "01 days 1h"},
        {75, "ss", "15"},
        {75, "%s", "15"},
        {75, "m\\:s", "1:15"},
        {1.25, "ss\\.ff", "01.25"},
        {1.5, "ss\\.FFF", "01.5"},
        {-90, "mm\\:ss", "01:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(TimeSpan::FromSeconds(c.seconds).Format(c.pattern), c.expected) << c.seconds << " s";
    }
}

TEST(TimeSpanTest, StandardPatternsFollowTheInvariantForms) {
    struct Case {
        TimeSpan span;
        const char* pattern;
        const char* expected;
    };
    const TimeSpan sample = TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
                            TimeSpan::FromSeconds(4.5);
    // The c form writes days and fraction for the sample but leaves both out for 90 seconds. The g
    // form does not pad the hour and trims the fraction to .5, while G pads the hour and keeps
    // seven digits.
    const std::vector<Case> cases = {
        {sample, "c", "1.02:03:04.5000000"},          {-sample, "c", "-1.02:03:04.5000000"},
        {TimeSpan::FromSeconds(90), "c", "00:01:30"}, {sample, "g", "1:2:03:04.5"},
        {TimeSpan::FromSeconds(90), "g", "0:01:30"},  {sample, "G", "1:02:03:04.5000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.Format(c.pattern), c.expected);
    }
    EXPECT_EQ(sample.ToString(), "1.02:03:04.5000000");
}

TEST(TimeSpanTest, InvalidPatternThrowsFormatError) {
    const TimeSpan span = TimeSpan::FromSeconds(90);
    // A colon has to be escaped in a custom pattern, and a single letter such as s counts as a
    // standard pattern, where it is unknown. The longer ones fail by repeating a letter too often:
    // hhh, and nine f's against seven digits.
    for (const char* pattern : {"mm:ss", "s", "hhh", "mm\\", "'open", "%", "fffffffff", "x"}) {
        SCOPED_TRACE(pattern);
        EXPECT_THROW(span.Format(pattern), FormatError);
    }
}

TEST(TimeSpanTest, ComponentsAndTotalsOfADuration) {
    const TimeSpan span = TimeSpan::FromSeconds(-3725.25);
    // 3725.25 seconds are 1 hour, 2 minutes, 5 seconds and 250 milliseconds. Each component below
    // carries the minus sign of the whole.
    EXPECT_EQ(span.Ticks(), -37'252'500'000);
    EXPECT_EQ(span.Hours(), -1);
    EXPECT_EQ(span.Minutes(), -2);
    EXPECT_EQ(span.Seconds(), -5);
    EXPECT_EQ(span.Milliseconds(), -250);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), -3725.25);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(1500).TotalSeconds(), 1.5);
    EXPECT_EQ(TimeSpan::FromSeconds(90) - TimeSpan::FromMinutes(1), TimeSpan::FromSeconds(30));
    EXPECT_LT(TimeSpan::FromSeconds(1), TimeSpan::FromSeconds(2));
}

TEST(TimeSpanTest, ValuesBeyondTheTickRangeThrow) {
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromDays(-1e20), std::overflow_error);
    const TimeSpan longest(std::numeric_limits<std::int64_t>::max());
    const TimeSpan shortest(std::numeric_limits<std::int64_t>::min());
    EXPECT_THROW(longest + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(shortest - TimeSpan(1), std::overflow_error);
    // The smallest 64-bit number has no positive counterpart, so negating it must throw instead of
    // wrapping around.
    EXPECT_THROW(-shortest, std::overflow_error);
    // Formatting this value needs its magnitude, which does not fit the signed type either. The
    // last digit, 8, is one more than the longest duration has, so a magnitude limited to the
    // maximum would show up here.
    EXPECT_EQ(shortest.Format("c"), "-10675199.02:48:05.4775808");
}

TEST(TimeSpanTest, ClampedSecondsStopAtTheTickRangeAndTakeNanAsZero) {
    constexpr auto longest = std::numeric_limits<std::int64_t>::max();
    constexpr auto shortest = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(TimeSpan::FromSecondsClamped(1e30).Ticks(), longest);
    EXPECT_EQ(TimeSpan::FromSecondsClamped(std::numeric_limits<double>::infinity()).Ticks(), longest);
    EXPECT_EQ(TimeSpan::FromSecondsClamped(-1e30).Ticks(), shortest);
    // NaN compares false with both limits, so clamping by comparison alone would not catch it. It
    // becomes zero here, whereas FromSeconds throws invalid_argument for it.
    EXPECT_EQ(TimeSpan::FromSecondsClamped(std::nan("")).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromSecondsClamped(1.5).Ticks(), 15'000'000);
}

} // namespace
} // namespace ov::common
