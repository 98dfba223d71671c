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

// Registers the scene and its "demo" field of the script's state line (present only while the scene is
// active); loads nothing.
void RegisterDemoScene(engine::Engine& engine, engine::ScriptRunner& runner);
// Logs and loads the scene; the renderer tests start with it.
void StartDemoScene(engine::Engine& engine);

} // namespace ov::app
