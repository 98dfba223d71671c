#pragma once

#include "data/enums/BerryStateType.h"
#include "engine/automation/TargetTap.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class ScriptRunner;
} // namespace engine

namespace ov::main {

class LevelController;

// The level's part of automation: the "level" field of the state line and the tap-berry command.
class LevelAutomation {
public:
    static constexpr const char* STATE_KEY = "level";
    static constexpr const char* TAP_BERRY = "tap-berry";
    static constexpr const char* NO_TARGET = engine::TargetTapCommand::NO_TARGET;

    // A berry on the bush as the player sees it.
    struct BerryOnScreen {
        data::BerryStateType state = data::BerryStateType::NULL_;
        // Screen pixels, y down; depth is the distance in front of the camera.
        glm::vec2 screenPoint{0.0f};
        float depth = 0.0f;
        // A finger on screenPoint would reach this berry first (not UI, not another object in front).
        bool reachable = false;
    };

    static void Register(engine::ScriptRunner& runner);

    static const char* PhaseName(const LevelController& level);
    static std::vector<BerryOnScreen> Berries(engine::Engine& engine, const LevelController& level);
    // The reachable berry of that state nearest the camera.
    static std::optional<BerryOnScreen> TapTarget(engine::Engine& engine, const LevelController& level,
                                                  data::BerryStateType state);
    // Null outside the level scene.
    static nlohmann::ordered_json DescribeState(engine::Engine& engine);
};

} // namespace ov::main
