#pragma once

#include "analytics/AnalyticsEvent.h"
#include "businesslogic/analytics/IAnalyticsService.h"

#include <memory>
#include <vector>

namespace ov::analytics {

// Until the game talks to an analytics platform, events are kept in memory and logged, so tests and the
// log show what the platform would receive.
class RecordingAnalyticsService final : public businesslogic::IAnalyticsService {
public:
    void SendEvent(const std::string& eventName, const Parameters& parameters) override;
    void SendEvent(const std::string& eventName, const std::string& parameterName,
                   const std::any& parameterValue) override;
    void SendEvent(const std::string& eventName, const std::any& parameter) override;

    // In the order sent.
    const std::vector<AnalyticsEvent>& Events() const { return _events; }

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    void Record(AnalyticsEvent event);

    std::vector<AnalyticsEvent> _events;
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::analytics
