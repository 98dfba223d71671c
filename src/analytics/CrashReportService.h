/*
 * A crash report service that so far holds just its link to the locator.
 */
#pragma once

#include "businesslogic/analytics/ICrashReportService.h"

#include <memory>

namespace ov::analytics {

class CrashReportService final : public businesslogic::ICrashReportService {
public:
    explicit CrashReportService(std::shared_ptr<common::ILocator> locator) : _locator(locator) {}

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    // Weak, so the service does not keep the locator alive; GetLocator returns null once it is
    // gone.
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::analytics
