/*
 * Turns an event into one line for the log, with its parameters in list order.
 */
#include "analytics/AnalyticsEvent.h"

namespace ov::analytics {

std::string AnalyticsEvent::ToText() const {
    std::string text = name;
    for (const auto& [parameterName, value] : parameters) {
        text += " " + parameterName + "=" + value.value_or("-");
    }
    return text;
}

} // namespace ov::analytics
