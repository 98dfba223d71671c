#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace ov::common {

// A signed duration in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 1'000 * TICKS_PER_MILLISECOND;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // Rounded to the nearest tick; NaN or a value beyond the tick range throws.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    // For values from a file or a flag: beyond the tick range the duration stops at its end; NaN is zero.
    static TimeSpan FromSecondsClamped(double seconds);

    constexpr std::int64_t Ticks() const { return _ticks; }

    // Components carry the sign of the duration, as in 1.02:03:04 or -1.02:03:04.
    int Days() const { return static_cast<int>(_ticks / TICKS_PER_DAY); }
    int Hours() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
    int Minutes() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
    int Seconds() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }
    int Milliseconds() const { return static_cast<int>(_ticks / TICKS_PER_MILLISECOND % 1000); }

    double TotalDays() const { return static_cast<double>(_ticks) / TICKS_PER_DAY; }
    double TotalHours() const { return static_cast<double>(_ticks) / TICKS_PER_HOUR; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TICKS_PER_MINUTE; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TICKS_PER_SECOND; }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / TICKS_PER_MILLISECOND; }

    // Overflow of the tick range throws std::overflow_error.
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads the defaulted comparison
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // The constant form: [-][d.]hh:mm:ss[.fffffff].
    std::string ToString() const;

    // A duration pattern: "c", "g", "G", or a custom one such as "mm\:ss" (d, h, m, s, f, F specifiers;
    // literals quoted or escaped with a backslash). Custom patterns show the components without a sign.
    // An invalid pattern throws FormatError.
    std::string Format(std::string_view pattern) const;

private:
    static TimeSpan FromUnits(double value, double ticksPerUnit);

    std::int64_t _ticks = 0;
};

} // namespace ov::common
