/*
 * Keeps events in memory in place of sending them. Each SendEvent overload ends in Record, which
 * logs the event and appends it; no availability test comes first, so events count from the start.
 */
#include "analytics/RecordingAnalyticsService.h"

#include "common/log/Log.h"

#include <utility>

namespace ov::analytics {

namespace {

// Accepts a std::string and nothing else: the number 5 or a bare string literal gives an absent
// value, shown as a dash in the log.
std::optional<std::string> TextOf(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) {
        return *text;
    }
    return std::nullopt;
}

} // namespace

void RecordingAnalyticsService::SendEvent(const std::string& eventName, const Parameters& parameters) {
    AnalyticsEvent event{eventName, {}};
    for (const auto& [name, value] : parameters) {
        event.parameters.emplace_back(name, TextOf(value));
    }
    Record(std::move(event));
}

void RecordingAnalyticsService::SendEvent(const std::string& eventName, const std::string& parameterName,
                                          const std::any& parameterValue) {
    Record(AnalyticsEvent{eventName, {{parameterName, TextOf(parameterValue)}}});
}

void RecordingAnalyticsService::SendEvent(const std::string& eventName, const std::any& parameter) {
    // The parameter gets the shared default name, then takes the path of a named one.
    SendEvent(eventName, EVENT_PARAM_NAME, parameter);
}

void RecordingAnalyticsService::Record(AnalyticsEvent event) {
    common::Log::log("Analytics event: " + event.ToText());
    // The event is moved away here, so the log line has to be written before.
    _events.push_back(std::move(event));
}

} // namespace ov::analytics
