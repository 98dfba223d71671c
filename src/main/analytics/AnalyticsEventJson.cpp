/*
 * Builds the object with ordered_json, so the name stays ahead of the parameters, which form an
 * array in the order the event holds them.
 */
#include "main/analytics/AnalyticsEventJson.h"

#include <utility>

namespace ov::main {

nlohmann::ordered_json AnalyticsEventJson(const analytics::AnalyticsEvent& event) {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::array();
    for (const auto& [name, value] : event.parameters) {
        parameters.push_back({{"name", name}, {"value", value ? nlohmann::ordered_json(*value) : nullptr}});
    }
    return {{"name", event.name}, {"parameters", std::move(parameters)}};
}

} // namespace ov::main
