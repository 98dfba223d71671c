#pragma once

#include "common/locator/LocatorSource.h"

#include <nlohmann/json.hpp>

namespace engine {
class ScriptRunner;
}

namespace ov::common {
class ILocator;
}

namespace ov::main {

// The "analytics" field of the automation state line: whether the platform is available and the events
// that reached it in this run.
class AnalyticsAutomation {
public:
    static constexpr const char* STATE_KEY = "analytics";

    static void Register(engine::ScriptRunner& runner, common::LocatorSource appLocator);
    // {"available":true,"events":[{"name":"purchase","parameters":[{"name":"success","value":"Sugar"}]}]};
    // null before the application's locator exists.
    static nlohmann::ordered_json Describe(const common::ILocator* appLocator);
};

} // namespace ov::main
