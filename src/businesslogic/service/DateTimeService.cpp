#include "businesslogic/service/DateTimeService.h"

#include "common/time/TimeSpan.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace ov::businesslogic {

namespace {

// Whole milliseconds, as the platform's date arithmetic rounds a seconds value.
common::TimeSpan MillisecondSpan(double seconds) {
    return common::TimeSpan::FromMilliseconds(std::round(seconds * 1000.0));
}

} // namespace

DateTimeService::DateTimeService(UtcClock utcNow) : _utcNow(std::move(utcNow)) {
    if (!_utcNow) {
        throw std::invalid_argument("DateTimeService: the clock is empty");
    }
}

common::DateTime DateTimeService::GetCurrentTime() const {
    return _utcNow();
}

// The period grows from a stored regrowth moment, so a save near the calendar's end must not throw here: the
// level's end would never come and its harvest would be lost.
common::DateTime DateTimeService::GetCurrentTimePlusSecondsPeriod(double periodSeconds) const {
    return GetCurrentTime().AddClamped(common::TimeSpan::FromSecondsClamped(periodSeconds));
}

double DateTimeService::GetSecondsFromTicks(std::int64_t ticks) const {
    return common::TimeSpan(ticks).TotalSeconds();
}

std::int64_t DateTimeService::GetTicksFromSeconds(double seconds) const {
    return MillisecondSpan(seconds).Ticks();
}

std::string DateTimeService::GetFormattedString(double totalSeconds, const std::string& stringFormat) const {
    return common::TimeSpan::FromSeconds(totalSeconds).Format(stringFormat);
}

std::string DateTimeService::GetFormattedString(std::int64_t ticks, const std::string& stringFormat) const {
    return common::DateTime(ticks).Format(stringFormat);
}

common::DateTime DateTimeService::SubtractSeconds(common::DateTime time, double seconds) const {
    return time - MillisecondSpan(seconds);
}

double DateTimeService::GetCurrentTimeDifferenceInSeconds(common::DateTime dateTime) const {
    return (dateTime - GetCurrentTime()).TotalSeconds();
}

} // namespace ov::businesslogic
