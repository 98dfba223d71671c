#pragma once

#include "analytics/AnalyticsEvent.h"

namespace ov::analytics {

// The analytics platform's one call the game makes: log an event with its text parameters.
class IAnalyticsPlatform {
public:
    virtual ~IAnalyticsPlatform() = default;

    virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

} // namespace ov::analytics
