#pragma once

#include "engine/automation/TargetTap.h"
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace engine {
class Engine;
class ScriptRunner;
} // namespace engine

namespace ov::main {

class MetaController;

// The garden's part of automation: the "garden" field of the state line and the tap-bush command.
class MetaAutomation {
public:
    static constexpr const char* STATE_KEY = "garden";
    static constexpr const char* TAP_BUSH = "tap-bush";
    static constexpr const char* NO_TARGET = engine::TargetTapCommand::NO_TARGET;

    // A planted bush as the player sees it.
    struct BushOnScreen {
        int entityID = 0;
        // Screen pixels, y down: the middle of the bush.
        glm::vec2 screenPoint{0.0f};
        // A finger on screenPoint would reach this bush first (not the card, the bar or another bush).
        bool reachable = false;
    };

    static void Register(engine::ScriptRunner& runner);

    static std::vector<BushOnScreen> Bushes(engine::Engine& engine, const MetaController& meta);
    static std::optional<BushOnScreen> Find(engine::Engine& engine, const MetaController& meta, int entityID);
    // Null outside the garden scene.
    static nlohmann::ordered_json DescribeState(engine::Engine& engine);
};

} // namespace ov::main
