#pragma once

#include "common/locator/IService.h"
#include "common/time/DateTime.h"

#include <cstdint>
#include <string>

namespace ov::businesslogic {

// Wall-clock time in UTC: regrowth and cool-downs run on it while the game is closed.
class IDateTimeService : public virtual common::IService {
public:
    virtual common::DateTime GetCurrentTime() const = 0;
    virtual common::DateTime GetCurrentTimePlusSecondsPeriod(double periodSeconds) const = 0;
    // Ticks are 100 ns units.
    virtual double GetSecondsFromTicks(std::int64_t ticks) const = 0;
    // Rounded to whole milliseconds.
    virtual std::int64_t GetTicksFromSeconds(double seconds) const = 0;
    // A duration pattern such as "mm\:ss".
    virtual std::string GetFormattedString(double totalSeconds, const std::string& stringFormat) const = 0;
    // A date-time pattern applied to the moment of those ticks.
    virtual std::string GetFormattedString(std::int64_t ticks, const std::string& stringFormat) const = 0;
    // Rounded to whole milliseconds.
    virtual common::DateTime SubtractSeconds(common::DateTime time, double seconds) const = 0;
    // Positive when dateTime lies in the future.
    virtual double GetCurrentTimeDifferenceInSeconds(common::DateTime dateTime) const = 0;
};

} // namespace ov::businesslogic
