#pragma once

namespace engine {

class ScriptRunner;

// "screenshot FILE": draws the current frame and writes it as a PNG; fails the script without a GL backend.
void RegisterRenderScriptCommands(ScriptRunner& runner);

} // namespace engine
