/*
 * Checks a calendar moment stored as a count of ticks, of which ten million make a second,
 * starting at 0 on 1 January of year 1. The tests go from dates to ticks and back, through Unix
 * time, arithmetic with durations and text patterns. Two kinds of arithmetic stand side by side:
 * the operators throw when a result leaves the calendar, while the clamped forms stop at its first
 * or last moment.
 */
#include "common/time/DateTime.h"

#include "common/text/FormatError.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

namespace ov::common {
namespace {

TEST(DateTimeTest, CalendarDatesMatchTheirTicks) {
    struct Case {
        int year;
        int month;
        int day;
        std::int64_t ticks;
    };
    // The year 2000 is divisible by 100 but has a 29 February because it is also divisible by 400.
    // The last row is midnight of the final day: MAX_TICKS is that day's last tick, so one day
    // less a tick is taken off.
    const std::vector<Case> cases = {
        {1, 1, 1, 0},
        {1970, 1, 1, DateTime::UNIX_EPOCH_TICKS},
        {2000, 2, 29, 630'873'792'000'000'000},
        {2024, 3, 1, 638'448'480'000'000'000},
        {9999, 12, 31, DateTime::MAX_TICKS - (TimeSpan::TICKS_PER_DAY - 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        const DateTime date(c.year, c.month, c.day);
        EXPECT_EQ(date.Ticks(), c.ticks);
        const DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
    }
}

TEST(DateTimeTest, UnixTimeConvertsBothWays) {
    const DateTime moment = DateTime::FromUnixTimeSeconds(1'700'000'000);
    EXPECT_EQ(moment.ToString(), "2023-11-14T22:13:20.0000000Z");
    EXPECT_EQ(moment.ToUnixTimeSeconds(), 1'700'000'000);
    // One millisecond before the epoch belongs to second -1. Division that cuts toward zero would
    // give 0, so the conversion has to round down.
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1).ToUnixTimeSeconds(), -1);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1'234).ToUnixTimeMilliseconds(), 1'234);
    // Second -62'135'596'800 is the start of year 1, so this is one second too early.
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(-62'135'596'801), std::out_of_range);
}

TEST(DateTimeTest, ArithmeticWithDurations) {
    const DateTime start(2024, 12, 31, 23, 59, 30);
    // From 23:59:30, 90 seconds lead to 00:01:00 on 1 January, carrying through minute, hour, day,
    // month and year.
    const DateTime later = start + TimeSpan::FromSeconds(90);
    EXPECT_EQ(later.Year(), 2025);
    EXPECT_EQ(later.Minute(), 1);
    EXPECT_EQ(later - start, TimeSpan::FromSeconds(90));
    EXPECT_EQ(later - TimeSpan::FromSeconds(90), start);
    EXPECT_GT(later, start);
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
}

TEST(DateTimeTest, MomentsOutsideTheCalendarThrow) {
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MAX_TICKS + 1), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    // One tick past either end is enough to throw; the limits themselves are valid moments.
    EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan(1), std::out_of_range);
}

// Stored moments and flags use the clamped forms: beyond the calendar they stop at its ends.
TEST(DateTimeTest, ClampedArithmeticStopsAtTheCalendarsEnds) {
    const DateTime nearEnd = DateTime::MaxValue() - TimeSpan::FromSeconds(1.0);
    EXPECT_EQ(nearEnd.AddClamped(TimeSpan::FromDays(1.0)), DateTime::MaxValue());
    // A plain 64-bit sum of these two tick counts would overflow, so the limit has to be applied
    // without first computing that sum.
    EXPECT_EQ(nearEnd.AddClamped(TimeSpan(std::numeric_limits<std::int64_t>::max())), DateTime::MaxValue());
    const DateTime nearStart(TimeSpan::TICKS_PER_SECOND);
    EXPECT_EQ(nearStart.AddClamped(TimeSpan::FromDays(-1.0)), DateTime::MinValue());
    EXPECT_EQ(nearStart.AddClamped(TimeSpan(std::numeric_limits<std::int64_t>::min())), DateTime::MinValue());
    EXPECT_EQ(nearStart.AddClamped(TimeSpan::FromSeconds(2.0)), DateTime(3 * TimeSpan::TICKS_PER_SECOND));
    EXPECT_EQ(DateTime::FromTicksClamped(-5), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromTicksClamped(std::numeric_limits<std::int64_t>::max()), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromTicksClamped(42).Ticks(), 42);
}

TEST(DateTimeTest, PatternsFormatTheMoment) {
    // The 45 milliseconds and 6 ticks make the fraction .0450006, whose zeros on the left and in
    // the middle show whether digits are padded, cut or dropped correctly.
    const DateTime moment = DateTime(2024, 3, 5, 14, 7, 9, 45) + TimeSpan(6);
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // A single letter is a standard pattern, so d gives a full date, and %d is needed to get the
    // day number alone. Fractions are cut, not rounded. F drops zeros at the end only: FF takes
    // the digits 04 and keeps both, as the last one is not zero.
    const std::vector<Case> cases = {
        {"o", "2024-03-05T14:07:09.0450006Z"},
        {"s", "2024-03-05T14:07:09"},
        {"u", "2024-03-05 14:07:09Z"},
        {"r", "Tue, 05 Mar 2024 14:07:09 GMT"},
        {"d", "03/05/2024"},
        {"D", "Tuesday, 05 March 2024"},
        {"G", "03/05/2024 14:07:09"},
        {"t", "14:07"},
        {"M", "March 05"},
        {"y", "2024 March"},
        {"yyyy-MM-dd HH:mm:ss.fff", "2024-03-05 14:07:09.045"},
        {"d/M/yy h:m:s tt", "5/3/24 2:7:9 PM"},
        {"%d", "5"},
        {"HH'h' \\m", "14h m"},
        {"FFFFFFF|fffffff", "0450006|0450006"},
        {"ss.FF", "09.04"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(moment.Format(c.pattern), c.expected);
    }
}

TEST(DateTimeTest, InvalidPatternThrowsFormatError) {
    const DateTime moment(2024, 3, 5);
    // In turn: an unknown standard letter, a backslash with nothing after it, an unclosed quote, a
    // percent sign alone, and eight fraction digits where a tick has seven.
    for (const char* pattern : {"x", "HH\\", "'open", "%", "ffffffff"}) {
        SCOPED_TRACE(pattern);
        EXPECT_THROW(moment.Format(pattern), FormatError);
    }
}

TEST(DateTimeTest, DayOfWeekFollowsTheCalendar) {
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2024, 3, 5).DayOfWeek(), DayOfWeek::Tuesday);
    EXPECT_EQ(DateTime(2000, 1, 1).DayOfWeek(), DayOfWeek::Saturday);
}

} // namespace
} // namespace ov::common
