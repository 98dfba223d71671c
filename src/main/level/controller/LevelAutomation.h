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
    static constexpr const char* BERRY_PIXELS = "berry-pixels";
    static constexpr const char* NO_TARGET = engine::TargetTapCommand::NO_TARGET;
    // tap-berry's second word: with no berry of the state reachable, turn the bush instead.
    static constexpr const char* TURN = "turn";
    // That turn, in reference points: a third of the screen's width across the bush's middle.
    inline static const engine::ScriptArgs TURN_DRAG{"360", "1000", "720", "1000", "0.3"};

    // A berry on the bush as the player sees it.
    struct BerryOnScreen {
        data::BerryStateType state = data::BerryStateType::NULL_;
        // The drawn look's centre in screen pixels, y down; depth is the distance in front of the camera.
        glm::vec2 screenPoint{0.0f};
        float depth = 0.0f;
        // A tap on screenPoint picks this berry (not UI, not another berry in front, not hidden).
        bool reachable = false;
        // Pixels of the look that pass the depth test on screen; -1 when not counted.
        int visiblePixels = -1;
    };

    static void Register(engine::ScriptRunner& runner);

    static const char* PhaseName(const LevelController& level);
    // With countPixels the renderer counts each berry's pixels on screen (a drawing pass of its own).
    static std::vector<BerryOnScreen> Berries(engine::Engine& engine, const LevelController& level,
                                              bool countPixels = false);
    // The reachable berry of that state nearest the camera.
    static std::optional<BerryOnScreen> TapTarget(engine::Engine& engine, const LevelController& level,
                                                  data::BerryStateType state);
    // Null outside the level scene.
    static nlohmann::ordered_json DescribeState(engine::Engine& engine);
    // The berry-pixels line: the phase and every berry's state, drawn centre and pixels on screen.
    static engine::ScriptResult DescribePixels(engine::Engine& engine);
};

} // namespace ov::main
