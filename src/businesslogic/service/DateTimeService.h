/*
 * Turns an injected clock into moments, differences and formatted text. Methods that depend on
 * "now" ask the clock again on each call, so two calls in a row may see different times; the rest
 * are plain conversions.
 */
#pragma once

#include "businesslogic/service/IDateTimeService.h"
#include "common/locator/ILocator.h"

#include <functional>
#include <memory>

namespace ov::businesslogic {

class DateTimeService : public IDateTimeService {
public:
    // The engine owns the clock (tests and headless runs shift it), so "now" is handed in.
    using UtcClock = std::function<common::DateTime()>;

    explicit DateTimeService(UtcClock utcNow);

    common::DateTime GetCurrentTime() const override;
    common::DateTime GetCurrentTimePlusSecondsPeriod(double periodSeconds) const override;
    double GetSecondsFromTicks(std::int64_t ticks) const override;
    // For example, 1.2346 s rounds to 1235 ms, which is 12,350,000 ticks.
    std::int64_t GetTicksFromSeconds(double seconds) const override;
    std::string GetFormattedString(double totalSeconds, const std::string& stringFormat) const override;
    // The type of the first argument picks the overload, duration or date; a plain int converts
    // equally well to both and does not compile.
    std::string GetFormattedString(std::int64_t ticks, const std::string& stringFormat) const override;
    common::DateTime SubtractSeconds(common::DateTime time, double seconds) const override;
    double GetCurrentTimeDifferenceInSeconds(common::DateTime dateTime) const override;

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    UtcClock _utcNow;
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::businesslogic
