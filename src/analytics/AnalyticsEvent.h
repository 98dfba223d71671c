#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ov::analytics {

// One event as the platform receives it: text parameters, absent where the value was not a text.
struct AnalyticsEvent {
    using ParameterList = std::vector<std::pair<std::string, std::optional<std::string>>>;

    std::string name;
    ParameterList parameters;

    // "purchase success=Sugar", an absent value as "-".
    std::string ToText() const;
};

} // namespace ov::analytics
