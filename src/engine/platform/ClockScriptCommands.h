#pragma once

namespace engine {

class ScriptRunner;

// "shift-clock SECONDS": moves the engine's wall clock (UTC) by SECONDS, forward or back, so scripts can
// reach regrowth moments and cool-downs without waiting for them. Game time and frames are untouched.
void RegisterClockScriptCommands(ScriptRunner& runner);

} // namespace engine
