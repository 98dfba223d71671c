/*
 * Converts the game's events to text parameters and passes them to the platform. The SendEvent
 * overloads test availability, build an AnalyticsEvent and hand it to Log, which writes the log
 * line, calls the platform and keeps the event.
 */
#include "analytics/PlatformAnalyticsService.h"

#include "common/log/Log.h"

#include <utility>

namespace ov::analytics {

namespace {

// The platform takes texts only; anything else arrives as an absent value.
std::optional<std::string> TextOf(const std::any& value) {
    // The pointer form gives null on a mismatch where the reference form would throw. The type
    // must be exactly std::string: a string literal stored in the std::any holds a const char* and
    // counts as absent.
    if (const auto* text = std::any_cast<std::string>(&value)) {
        return *text;
    }
    return std::nullopt;
}

} // namespace

PlatformAnalyticsService::PlatformAnalyticsService(std::shared_ptr<common::ILocator> locator,
                                                   std::shared_ptr<IAnalyticsPlatform> platform)
    : _locator(locator), _platform(std::move(platform)) {}

void PlatformAnalyticsService::SendEvent(const std::string& eventName, const Parameters& parameters) {
    // Tested before any conversion, so a dropped event leaves no log line and no entry in the
    // list.
    if (!_isAnalyticsAvailable) {
        return;
    }
    Log(AnalyticsEvent{eventName, GetParameters(parameters)});
}

void PlatformAnalyticsService::SendEvent(const std::string& eventName, const std::string& parameterName,
                                         const std::any& parameterValue) {
    if (!_isAnalyticsAvailable) {
        return;
    }
    Log(AnalyticsEvent{eventName, {{parameterName, TextOf(parameterValue)}}});
}

void PlatformAnalyticsService::SendEvent(const std::string& eventName, const std::any& parameter) {
    // Needs no test of its own, as the overload it calls makes it.
    SendEvent(eventName, EVENT_PARAM_NAME, parameter);
}

AnalyticsEvent::ParameterList PlatformAnalyticsService::GetParameters(const Parameters& parameters) {
    AnalyticsEvent::ParameterList list;
    list.reserve(parameters.size());
    for (const auto& [name, value] : parameters) {
        // A value that is not text keeps its name in the list, so the platform still sees that the
        // parameter was given.
        list.emplace_back(name, TextOf(value));
    }
    return list;
}

void PlatformAnalyticsService::Log(AnalyticsEvent event) {
    common::Log::log("Analytics event: " + event.ToText());
    // The platform may be null; the event is then still logged and kept.
    if (_platform != nullptr) {
        _platform->LogEvent(event);
    }
    // Moved last, because the log and the platform read the event first.
    _sentEvents.push_back(std::move(event));
}

} // namespace ov::analytics
