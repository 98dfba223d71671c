#pragma once

#include "main/ads/TestAdNetworkFlag.h"
#include "main/content/GameContent.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace engine {
class Engine;
class ScriptRunner;
} // namespace engine

namespace ov::main {

class AppController;

// Puts the game on the engine: its scenes, the application object of the bootstrap scene with its
// services and loading screen, and the game's fields of the automation "state" line. Everything runs
// before the first frame, so a failure here ends the program with its message.
class GameBootstrap {
public:
    static constexpr const char* APP_OBJECT_NAME = "AppController";
    // The text of the message a failing save shows.
    static constexpr const char* SAVE_FAILED_KEY = "save.failed";
    // A garden bush answers a tap with the soft pop of a picked berry.
    static constexpr const char* BUSH_TAP_SOUND = "RipePickSound";
    // The game's fields of the "state" line, after the engine's frame, scene and time.
    static constexpr const char* STATE_KEYS[] = {"loading", "gold",     "storage", "bushes",  "recipes",
                                                 "windows", "tutorial", "ads",     "consent", "menu"};

    // Checks every file the game reads under the asset root and loads the content; a problem throws
    // ContentError with the checker's report.
    static GameContent LoadContent(engine::Engine& engine);
    static void RegisterScenes(engine::Engine& engine);
    // Creates the application object and runs the start-up; rethrows what start-up threw. `ads` replaces
    // the test ad network's content settings it names.
    static AppController& CreateApplication(engine::Engine& engine, GameContent content,
                                            std::optional<int> startLevel = std::nullopt,
                                            const TestAdNetworkFlag::Override& ads = {});
    static void RegisterState(engine::ScriptRunner& runner);
    // The game's part of the "state" line; empty fields before the application exists.
    static nlohmann::ordered_json DescribeState(engine::Engine& engine);

    // All of the above, as the command line's composition step.
    static void Compose(engine::Engine& engine, engine::ScriptRunner& runner,
                        std::optional<int> startLevel = std::nullopt,
                        const TestAdNetworkFlag::Override& ads = {});
};

} // namespace ov::main
