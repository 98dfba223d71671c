#pragma once

#include "analytics/AnalyticsEvent.h"

#include <nlohmann/json.hpp>

namespace ov::main {

// An event's name and its parameters as JSON, an absent value as null:
// {"name":"purchase","parameters":[{"name":"success","value":"Sugar"}]}.
nlohmann::ordered_json AnalyticsEventJson(const analytics::AnalyticsEvent& event);

} // namespace ov::main
