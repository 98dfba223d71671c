#pragma once

#include "audio/IAudioSound.h"
#include "common/locator/LocatorSource.h"
#include "data/entity/ITutorialEntity.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace ov::main {

class LevelController;

// The level scene (build index 2): camera and light, the ground, the level's screen and the object that
// carries the CameraController and the LevelController.
class LevelScene {
public:
    static constexpr const char* CONTROLLER_OBJECT_NAME = "LevelController";
    static constexpr const char* RESULT_SOUND = "ResultFanfareSound";
    static constexpr const char* COUNTDOWN_TICK_SOUND = "CountdownTickSound";
    // The game has one gentle loop; the level plays it until the garden gets its own.
    static constexpr const char* MUSIC = "LevelMusic";
    static constexpr const char* COUNTDOWN_GO_SOUND = "GoStingSound";

    // Finds a sound asset by name; null when there is none.
    using SoundLookup = std::function<std::shared_ptr<audio::IAudioSound>(const std::string& name)>;

    // appLocator gives the started application's locator to each level.
    // Without tutorial settings the level runs as for a player who has passed the tutorial.
    static void Register(engine::Engine& engine, SoundLookup sounds, common::LocatorSource appLocator = {},
                         std::shared_ptr<data::ITutorialEntity> tutorialSettings = nullptr);
    // Builds the scene's objects on the templates the start-up registered.
    static LevelController& Build(engine::Engine& engine, const SoundLookup& sounds,
                                  const common::LocatorSource& appLocator,
                                  const std::shared_ptr<data::ITutorialEntity>& tutorialSettings = nullptr);
    // The level of the loaded scene, or null.
    static LevelController* Find(const engine::Engine& engine);
};

} // namespace ov::main
