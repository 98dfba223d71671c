// An automation script through the runner's parser with every command the game registers: each line's
// command builds itself from its arguments, or the script is refused with a ScriptError naming the line.
#include "FuzzTarget.h"

#include "engine/automation/InputCommands.h"
#include "engine/automation/ObjectListing.h"
#include "engine/platform/ClockScriptCommands.h"
#include "engine/platform/ExpectCommands.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/platform/gl/RenderScriptCommands.h"
#include "main/level/controller/LevelAutomation.h"

#include <memory>
#include <ostream>
#include <sstream>

namespace {

std::unique_ptr<engine::ScriptRunner> GameRunner(std::ostream& output) {
    auto runner = std::make_unique<engine::ScriptRunner>(output);
    engine::RegisterRenderScriptCommands(*runner);
    engine::RegisterClockScriptCommands(*runner);
    engine::RegisterInputCommands(*runner);
    engine::RegisterExpectCommands(*runner);
    engine::RegisterObjectListing(*runner);
    ov::main::LevelAutomation::Register(*runner);
    return runner;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Registering the commands is the same for every input.
    static std::ostringstream output;
    static const std::unique_ptr<engine::ScriptRunner> runner = GameRunner(output);
    std::istringstream script(ov::fuzz::InputText(data, size));
    try {
        runner->Load(script, "fuzz.script");
    } catch (const engine::ScriptError&) {
        // A bad line is refused; the message names it.
    }
    return 0;
}
