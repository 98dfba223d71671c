/*
 * Builds durations from floating-point units, adds, subtracts and negates them with overflow
 * checks, and writes them as text. The throwing factories share FromUnits, while
 * FromSecondsClamped stops at the ends of the range instead. Format takes the sign off first and
 * works on the unsigned magnitude. Its named forms put the sign back themselves, and FormatCustom,
 * which sees the magnitude alone, writes the components.
 */
#include "common/time/TimeSpan.h"

#include "common/time/PatternText.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace ov::common {
namespace {

constexpr std::string_view DURATION_PATTERN_KIND = "duration";

std::uint64_t Magnitude(std::int64_t ticks) {
    // The smallest 64-bit value has no positive counterpart, so negating it directly would
    // overflow. Adding 1 first avoids that: -5 becomes 4, then 5.
    return ticks < 0 ? static_cast<std::uint64_t>(-(ticks + 1)) + 1 : static_cast<std::uint64_t>(ticks);
}

std::uint64_t TickFraction(std::uint64_t magnitude) {
    return magnitude % static_cast<std::uint64_t>(TimeSpan::TICKS_PER_SECOND);
}

std::string FormatCustom(std::uint64_t magnitude, std::string_view pattern) {
    const auto days = magnitude / static_cast<std::uint64_t>(TimeSpan::TICKS_PER_DAY);
    // Each part below days is the rest within the next larger unit: 36 hours give 1 day and 12
    // hours, so "hh" alone prints 12.
    const auto hours = magnitude / static_cast<std::uint64_t>(TimeSpan::TICKS_PER_HOUR) % 24;
    const auto minutes = magnitude / static_cast<std::uint64_t>(TimeSpan::TICKS_PER_MINUTE) % 60;
    const auto seconds = magnitude / static_cast<std::uint64_t>(TimeSpan::TICKS_PER_SECOND) % 60;

    return FormatPattern(pattern, DURATION_PATTERN_KIND, [&](char c, std::size_t run, std::string& out) {
        // Up to eight letters for days, seven for the fraction and two for the others; a longer
        // run is an error.
        const std::size_t limit = c == 'd' ? 8 : c == 'f' || c == 'F' ? MAX_FRACTION_DIGITS : 2;
        if (run > limit) {
            ThrowBadPattern(DURATION_PATTERN_KIND, pattern);
        }
        const int width = static_cast<int>(run);
        switch (c) {
        case 'd':
            out += fmt::format("{:0{}}", days, width);
            break;
        case 'h':
            out += fmt::format("{:0{}}", hours, width);
            break;
        case 'm':
            out += fmt::format("{:0{}}", minutes, width);
            break;
        case 's':
            out += fmt::format("{:0{}}", seconds, width);
            break;
        case 'f':
        case 'F':
            out += FractionDigits(TickFraction(magnitude), run, c == 'F');
            break;
        default:
            // Unlike in a date pattern, an unknown character is refused, so separators such as the
            // colon must be quoted or escaped.
            ThrowBadPattern(DURATION_PATTERN_KIND, pattern);
        }
    });
}

} // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, static_cast<double>(TICKS_PER_DAY));
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, static_cast<double>(TICKS_PER_HOUR));
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, static_cast<double>(TICKS_PER_MINUTE));
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, static_cast<double>(TICKS_PER_SECOND));
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, static_cast<double>(TICKS_PER_MILLISECOND));
}

TimeSpan TimeSpan::FromSecondsClamped(double seconds) {
    if (std::isnan(seconds)) {
        return TimeSpan();
    }
    const double ticks = std::round(seconds * static_cast<double>(TICKS_PER_SECOND));
    // The bound is 2^63, one more than the largest tick count, which a double cannot hold exactly;
    // hence >= here. Casting a value outside the range would be undefined.
    if (ticks >= 9223372036854775808.0) {
        return TimeSpan(std::numeric_limits<std::int64_t>::max());
    }
    // The lower bound, -2^63, is a valid tick count, so only values below it are replaced.
    if (ticks < -9223372036854775808.0) {
        return TimeSpan(std::numeric_limits<std::int64_t>::min());
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

TimeSpan TimeSpan::FromUnits(double value, double ticksPerUnit) {
    // NaN is caught here to get its own error. Infinity goes on and fails the range test below.
    if (std::isnan(value)) {
        throw std::invalid_argument("TimeSpan: the value is not a number");
    }
    const double ticks = std::round(value * ticksPerUnit);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (!(ticks < 9223372036854775808.0 && ticks >= -9223372036854775808.0)) {
        throw std::overflow_error("TimeSpan: the value is too large or too small for a duration");
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // Signed overflow is undefined in C++, so the builtin detects it instead of a test on the
    // finished sum.
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) {
        throw std::overflow_error("TimeSpan: the sum is too long for a duration");
    }
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference)) {
        throw std::overflow_error("TimeSpan: the difference is too long for a duration");
    }
    return TimeSpan(difference);
}

TimeSpan TimeSpan::operator-() const {
    if (_ticks == std::numeric_limits<std::int64_t>::min()) {
        throw std::overflow_error("TimeSpan: the negation of the shortest duration does not fit");
    }
    return TimeSpan(-_ticks);
}

std::string TimeSpan::ToString() const {
    return Format("c");
}

std::string TimeSpan::Format(std::string_view pattern) const {
    const std::uint64_t magnitude = Magnitude(_ticks);
    const std::string sign = _ticks < 0 ? "-" : "";
    const auto days = magnitude / static_cast<std::uint64_t>(TICKS_PER_DAY);
    const bool hasFraction = TickFraction(magnitude) != 0;

    // Days and fraction appear only when they are not zero: 90 seconds give "00:01:30", and a day
    // and a half second give "1.00:00:00.5000000".
    if (pattern == "c" || pattern == "t" || pattern == "T") {
        std::string text = sign;
        if (days != 0) {
            text += fmt::format("{}.", days);
        }
        text += FormatCustom(magnitude, "hh\\:mm\\:ss");
        if (hasFraction) {
            text += '.';
            text += FormatCustom(magnitude, "fffffff");
        }
        return text;
    }
    // The short form leaves the hour unpadded and trims the fraction: 1.5 seconds give
    // "0:00:01.5".
    if (pattern == "g") {
        std::string text = sign;
        if (days != 0) {
            text += fmt::format("{}:", days);
        }
        text += FormatCustom(magnitude, "%h\\:mm\\:ss");
        if (hasFraction) {
            text += '.';
            text += FractionDigits(TickFraction(magnitude), MAX_FRACTION_DIGITS, true);
        }
        return text;
    }
    // The long form has every part even when zero: 90 seconds give "0:00:01:30.0000000".
    if (pattern == "G") {
        return sign + FormatCustom(magnitude, "%d\\:hh\\:mm\\:ss\\.fffffff");
    }
    // Any other single character is refused; a lone specifier needs the percent sign, as in "%m".
    if (pattern.size() == 1) {
        ThrowBadPattern(DURATION_PATTERN_KIND, pattern);
    }
    return FormatCustom(magnitude, pattern);
}

} // namespace ov::common
