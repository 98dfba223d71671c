#pragma once

#include "analytics/AnalyticsEvent.h"
#include "analytics/IAnalyticsPlatform.h"
#include "businesslogic/analytics/IAnalyticsService.h"

#include <memory>
#include <vector>

namespace ov::analytics {

// Sends the game's events to the analytics platform once start-up has found it ready. Events sent before
// that are dropped, not queued.
class PlatformAnalyticsService final : public businesslogic::IAnalyticsService {
public:
    PlatformAnalyticsService(std::shared_ptr<common::ILocator> locator,
                             std::shared_ptr<IAnalyticsPlatform> platform);

    bool IsAnalyticsAvailable() const { return _isAnalyticsAvailable; }
    void SetAnalyticsAvailable(bool available) { _isAnalyticsAvailable = available; }

    void SendEvent(const std::string& eventName, const Parameters& parameters) override;
    void SendEvent(const std::string& eventName, const std::string& parameterName,
                   const std::any& parameterValue) override;
    void SendEvent(const std::string& eventName, const std::any& parameter) override;

    // What reached the platform in this run, in order.
    const std::vector<AnalyticsEvent>& SentEvents() const { return _sentEvents; }

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    static AnalyticsEvent::ParameterList GetParameters(const Parameters& parameters);
    void Log(AnalyticsEvent event);

    bool _isAnalyticsAvailable = false;
    std::weak_ptr<common::ILocator> _locator;
    std::shared_ptr<IAnalyticsPlatform> _platform;
    std::vector<AnalyticsEvent> _sentEvents;
};

} // namespace ov::analytics
