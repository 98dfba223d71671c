#pragma once

namespace engine {

class ScriptRunner;

// "load-scene INDEX": loads the scene of that build index (the bush viewer is 3) as the game's own scene
// changes do, and reports once it has been built. An index with no scene, or a scene whose builder fails,
// fails the command.
void RegisterSceneScriptCommands(ScriptRunner& runner);

} // namespace engine
