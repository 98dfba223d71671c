#pragma once

#include "common/locator/LocatorSource.h"

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class ScriptRunner;
} // namespace engine

namespace ov::main {

// The "rewardedGold" field of the automation state line: {"secondsLeft": whole seconds, rounded up, until
// the rewarded-gold window opens again, 0 when it is open}. In the garden it is the window's own
// countdown; elsewhere, and before the shop first opened the window, the end stored in the profile.
class RewardedGoldAutomation {
public:
    static constexpr const char* STATE_KEY = "rewardedGold";

    static void Register(engine::ScriptRunner& runner, common::LocatorSource appLocator);
    // Null before the application's locator exists.
    static nlohmann::ordered_json Describe(engine::Engine& engine, const common::ILocator* appLocator);
};

} // namespace ov::main
