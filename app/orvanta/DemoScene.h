#pragma once

namespace engine {
class Engine;
class ScriptRunner;
} // namespace engine

namespace ov::app {

// What the executable runs until the game is part of the build: one spinning object, to show the engine's
// frame, time and automation working. It is not the game and says so in the log.
void RegisterDemoScene(engine::Engine& engine, engine::ScriptRunner& runner);

} // namespace ov::app
