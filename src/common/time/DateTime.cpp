/*
 * Converts between a tick count and calendar dates, Unix times and pattern text. The tick count is
 * the only state, and each way of building a moment keeps it between MIN_TICKS and MAX_TICKS,
 * either by throwing or by clamping first. Date parts are derived from it on demand through
 * ToCivil, the inverse of DaysFromCivil. Format resolves a one-letter pattern to a full one, then
 * lets FormatPattern pass each run of a letter to a lambda that appends the matching text.
 */
#include "common/time/DateTime.h"

#include "common/time/PatternText.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

namespace ov::common {
namespace {

// The order must match the DayOfWeek enum, whose value is the index here.
constexpr std::array<const char*, 7> DAY_NAMES = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> MONTH_NAMES = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

// Days from 0001-01-01 to the given proleptic Gregorian date.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last in its year.
    const int y = month <= 2 ? year - 1 : year;
    // Each 400-year era has the same 146097 days. Plain division is enough because the constructor
    // admits no year below 1, so y is never negative.
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    const int monthFromMarch = month > 2 ? month - 3 : month + 9;
    // Gives the days before the month without a table: April (1) gives (153 + 2) / 5 = 31 and May
    // (2) gives 308 / 5 = 61. The day of the month is then added, counted from zero.
    const int dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // The algorithm counts from 0000-03-01, which lies 306 days before 0001-01-01.
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 306;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table.
int DaysInMonth(int year, int month) {
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// Division in C++ cuts toward zero, so a negative remainder means the result is one too high: -1
// tick over a second gives 0, corrected to -1. This holds for positive divisors.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return value % divisor < 0 ? quotient - 1 : quotient;
}

constexpr std::string_view DATE_TIME_PATTERN_KIND = "date-time";

// An empty result means that the letter names no standard pattern. The views point to string
// literals, so they stay valid after the return.
std::string_view StandardPattern(char letter) {
    switch (letter) {
    case 'd':
        return "MM/dd/yyyy";
    case 'D':
        return "dddd, dd MMMM yyyy";
    case 'f':
        return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
    // U needs no conversion of its own, because the moment is already in UTC.
    case 'U':
        return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
        return "MM/dd/yyyy HH:mm";
    case 'G':
        return "MM/dd/yyyy HH:mm:ss";
    case 'M':
    case 'm':
        return "MMMM dd";
    case 'O':
    case 'o':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'R':
    case 'r':
        // GMT is quoted because its M would otherwise be read as a month.
        return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
        return "HH:mm";
    case 'T':
        return "HH:mm:ss";
    case 'u':
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'Y':
    case 'y':
        return "yyyy MMMM";
    default:
        return {};
    }
}

} // namespace

DateTime::DateTime(std::int64_t ticks) : _ticks(ticks) {
    // The other members rely on this range: as _ticks is never negative, plain / and % give the
    // right parts of a day.
    if (ticks < MIN_TICKS || ticks > MAX_TICKS) {
        throw std::out_of_range(fmt::format("DateTime: {} ticks lie outside the calendar", ticks));
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The month is tested before DaysInMonth is called, and the short-circuit keeps a bad month
    // away from its table.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw std::out_of_range(fmt::format("DateTime: {}-{}-{} {}:{}:{}.{} is not a valid moment", year,
                                            month, day, hour, minute, second, millisecond));
    }
    _ticks = DaysFromCivil(year, month, day) * TimeSpan::TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR +
             minute * TimeSpan::TICKS_PER_MINUTE + second * TimeSpan::TICKS_PER_SECOND +
             millisecond * TimeSpan::TICKS_PER_MILLISECOND;
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    constexpr std::int64_t LIMIT = (MAX_TICKS - UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_SECOND;
    // Tested before the multiplication below, which could otherwise overflow 64 bits for a large
    // input.
    if (seconds < -UNIX_EPOCH_TICKS / TimeSpan::TICKS_PER_SECOND || seconds > LIMIT) {
        throw std::out_of_range(fmt::format("DateTime: {} Unix seconds lie outside the calendar", seconds));
    }
    return DateTime(UNIX_EPOCH_TICKS + seconds * TimeSpan::TICKS_PER_SECOND);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t LIMIT = (MAX_TICKS - UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_MILLISECOND;
    if (milliseconds < -UNIX_EPOCH_TICKS / TimeSpan::TICKS_PER_MILLISECOND || milliseconds > LIMIT) {
        throw std::out_of_range(
            fmt::format("DateTime: {} Unix milliseconds lie outside the calendar", milliseconds));
    }
    return DateTime(UNIX_EPOCH_TICKS + milliseconds * TimeSpan::TICKS_PER_MILLISECOND);
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
    return FloorDiv(_ticks - UNIX_EPOCH_TICKS, TimeSpan::TICKS_PER_SECOND);
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    return FloorDiv(_ticks - UNIX_EPOCH_TICKS, TimeSpan::TICKS_PER_MILLISECOND);
}

DateTime::Civil DateTime::ToCivil() const {
    // Inverse of DaysFromCivil, counting from 0000-03-01.
    const std::int64_t days = _ticks / TimeSpan::TICKS_PER_DAY + 306;
    const std::int64_t era = days / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days so that each year counts 365. Day 1460 is the leap day ending the
    // fourth year: 1460 - 1 = 1459, and 1459 / 365 gives year 3, where 1460 / 365 would give 4.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Reverses the month formula of DaysFromCivil: day 30 gives 152 / 153 = 0, still March, and
    // day 31 gives 157 / 153 = 1, April.
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    // January and February were counted with the year before, so they get one year back.
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

int DateTime::Year() const {
    return ToCivil().year;
}

int DateTime::Month() const {
    return ToCivil().month;
}

int DateTime::Day() const {
    return ToCivil().day;
}

// The enum keyword is needed because the method hides the type of the same name inside the class.
enum DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<enum DayOfWeek>((_ticks / TimeSpan::TICKS_PER_DAY + 1) % 7);
}

DateTime DateTime::operator+(TimeSpan span) const {
    std::int64_t ticks = 0;
    // A span may hold any 64-bit value, so the sum can overflow before the calendar range can be
    // tested.
    if (__builtin_add_overflow(_ticks, span.Ticks(), &ticks) || ticks < MIN_TICKS || ticks > MAX_TICKS) {
        throw std::out_of_range("DateTime: the result lies outside the calendar");
    }
    return DateTime(ticks);
}

DateTime DateTime::operator-(TimeSpan span) const {
    std::int64_t ticks = 0;
    if (__builtin_sub_overflow(_ticks, span.Ticks(), &ticks) || ticks < MIN_TICKS || ticks > MAX_TICKS) {
        throw std::out_of_range("DateTime: the result lies outside the calendar");
    }
    return DateTime(ticks);
}

DateTime DateTime::AddClamped(TimeSpan span) const {
    std::int64_t ticks = 0;
    if (__builtin_add_overflow(_ticks, span.Ticks(), &ticks)) {
        // An overflowed sum has nothing usable to clamp, so the sign of the span chooses the end.
        return span.Ticks() < 0 ? MinValue() : MaxValue();
    }
    return FromTicksClamped(ticks);
}

DateTime DateTime::FromTicksClamped(std::int64_t ticks) {
    // Clamped before construction, so the constructor's range check cannot throw.
    return DateTime(std::clamp(ticks, MIN_TICKS, MAX_TICKS));
}

std::string DateTime::ToString() const {
    return Format("o");
}

std::string DateTime::Format(std::string_view pattern) const {
    if (pattern.empty()) {
        pattern = "G";
    }
    // A single character is always a standard form. To use one specifier as a custom pattern,
    // write it with a percent sign, as in "%d".
    if (pattern.size() == 1) {
        const std::string_view standard = StandardPattern(pattern[0]);
        if (standard.empty()) {
            ThrowBadPattern(DATE_TIME_PATTERN_KIND, pattern);
        }
        pattern = standard;
    }

    const Civil date = ToCivil();
    const int hour = Hour();
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    // Ticks within the second, 0 to 9999999, which are the seven digits FractionDigits expects.
    const auto fraction = static_cast<std::uint64_t>(_ticks % TimeSpan::TICKS_PER_SECOND);

    return FormatPattern(pattern, DATE_TIME_PATTERN_KIND, [&](char c, std::size_t run, std::string& out) {
        const int width = static_cast<int>(run);
        switch (c) {
        case 'y':
            // One or two letters show the year within its century, longer runs the whole year
            // padded to the run: 2005 gives "5", "05" and "2005", and five letters give "02005".
            out += run == 2 ? fmt::format("{:02}", date.year % 100)
                            : fmt::format("{:0{}}", run == 1 ? date.year % 100 : date.year, width);
            break;
        case 'M':
            // Four or more letters give the full name, three its first three characters, fewer the
            // number.
            out += run >= 4   ? std::string(MONTH_NAMES[static_cast<std::size_t>(date.month - 1)])
                   : run == 3 ? std::string(MONTH_NAMES[static_cast<std::size_t>(date.month - 1)], 3)
                              : fmt::format("{:0{}}", date.month, width);
            break;
        case 'd': {
            const auto weekday = static_cast<std::size_t>(DayOfWeek());
            out += run >= 4   ? std::string(DAY_NAMES[weekday])
                   : run == 3 ? std::string(DAY_NAMES[weekday], 3)
                              : fmt::format("{:0{}}", date.day, width);
            break;
        }
        case 'H':
            // Runs longer than two add no more zeros: "HHH" prints the same as "HH".
            out += fmt::format("{:0{}}", hour, std::min(width, 2));
            break;
        case 'h':
            out += fmt::format("{:0{}}", hour12, std::min(width, 2));
            break;
        case 'm':
            out += fmt::format("{:0{}}", Minute(), std::min(width, 2));
            break;
        case 's':
            out += fmt::format("{:0{}}", Second(), std::min(width, 2));
            break;
        case 'f':
        case 'F':
            if (run > MAX_FRACTION_DIGITS) {
                ThrowBadPattern(DATE_TIME_PATTERN_KIND, pattern);
            }
            out += FractionDigits(fraction, run, c == 'F');
            break;
        case 't':
            out += run == 1 ? std::string(hour < 12 ? "A" : "P") : std::string(hour < 12 ? "AM" : "PM");
            break;
        case 'g':
            out += "A.D.";
            break;
        case 'K':
            out += std::string(run, 'Z');
            break;
        case 'z':
            // The offset is fixed at zero because the moment is in UTC.
            out += run == 1 ? "+0" : run == 2 ? "+00" : "+00:00";
            break;
        default:
            out += std::string(run, c);
            break;
        }
    });
}

} // namespace ov::common
