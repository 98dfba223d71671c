#pragma once

#include "common/time/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace ov::common {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A UTC moment in ticks of 100 ns since 0001-01-01 00:00:00, the form the save file stores. The current
// time comes from the engine's clock, not from here. Moments outside 0001-01-01..9999-12-31 throw.
class DateTime {
public:
    static constexpr std::int64_t MIN_TICKS = 0;
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MAX_TICKS); }
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);

    constexpr std::int64_t Ticks() const { return _ticks; }
    // Rounded down, so a moment before 1970 gives a negative count.
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TICKS_PER_HOUR % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TICKS_PER_MINUTE % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TICKS_PER_SECOND % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TICKS_PER_MILLISECOND % 1000); }
    enum DayOfWeek DayOfWeek() const;
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TICKS_PER_DAY); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    // For moments read from a file or a flag: a result beyond the calendar stops at its first or last tick
    // instead of throwing, so one odd stored value cannot end the operation that needed it.
    DateTime AddClamped(TimeSpan span) const;
    static DateTime FromTicksClamped(std::int64_t ticks);
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }

    // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads the defaulted comparison
    constexpr auto operator<=>(const DateTime&) const = default;

    // Round-trip text for logs: 2024-05-01T12:34:56.0000000Z.
    std::string ToString() const;

    // A date-time pattern: the standard one-letter forms (d D f F g G M o r s t T u U y, invariant culture)
    // or a custom pattern (yyyy MM dd HH hh mm ss fff tt ddd MMM K ...; quoted or escaped literals; other
    // characters are copied). An invalid pattern throws FormatError.
    std::string Format(std::string_view pattern) const;

private:
    struct Civil {
        int year;
        int month;
        int day;
    };
    Civil ToCivil() const;

    std::int64_t _ticks = 0;
};

} // namespace ov::common
