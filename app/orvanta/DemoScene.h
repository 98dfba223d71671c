#pragma once

namespace engine {
class Engine;
class ScriptRunner;
} // namespace engine

namespace ov::app {

// The renderer test scene (build index 4): a lit cluster of soft-coloured spheres under a camera and a
// directional light, turned by dragging, popped by tapping (a particle burst and a synthesised pop), with a
// title and a button that regrows what was popped. Names of its objects, for scripts and tests:
inline constexpr const char* DEMO_CLUSTER = "SphereCluster";
inline constexpr const char* DEMO_TITLE = "DemoTitle";
inline constexpr const char* DEMO_REGROW_BUTTON = "RegrowButton";

// Registers the scene and its "demo" field of the script's state line; loads nothing.
void RegisterDemoScene(engine::Engine& engine, engine::ScriptRunner& runner);
// What the executable does while the game is not part of the build: says so and loads the demo scene.
void StartDemoScene(engine::Engine& engine);

} // namespace ov::app
