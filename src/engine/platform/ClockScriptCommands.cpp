#include "engine/platform/ClockScriptCommands.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/ScriptRunner.h"

#include <cmath>
#include <memory>

namespace engine {

namespace {

constexpr double TICKS_PER_SECOND = 1e7;
// Ticks of 100 ns cover the years 1 to 9999; a larger shift could only overflow the clock.
constexpr double MAX_SHIFT_SECONDS = 10000.0 * 366.0 * 24.0 * 3600.0;

class ShiftClockCommand : public IScriptCommand {
public:
    explicit ShiftClockCommand(double seconds) : _seconds(seconds) {}

    std::optional<ScriptResult> Begin(Engine& engine) override {
        Time& time = engine.time();
        time.ShiftUtc(std::llround(_seconds * TICKS_PER_SECOND));
        _result["seconds"] = _seconds;
        _result["utcTicks"] = time.UtcNowTicks();
        _result["frame"] = time.FrameCount();
        return _result;
    }

    // Begin always finishes; the shift must never be applied twice.
    std::optional<ScriptResult> Step(Engine& /*engine*/) override { return _result; }

private:
    double _seconds;
    ScriptResult _result = ScriptResult::object();
};

} // namespace

void RegisterClockScriptCommands(ScriptRunner& runner) {
    runner.RegisterCommand("shift-clock", [](const ScriptArgs& args) -> std::unique_ptr<IScriptCommand> {
        ExpectArgCount(args, 1, "shift-clock SECONDS");
        const double seconds = ScriptNumber(args, 0, "SECONDS");
        if (std::abs(seconds) > MAX_SHIFT_SECONDS) {
            throw ScriptError("SECONDS must be within 10000 years");
        }
        return std::make_unique<ShiftClockCommand>(seconds);
    });
}

} // namespace engine
