#include "engine/platform/ClockScriptCommands.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/ScriptRunner.h"

#include <cmath>
#include <memory>

namespace engine {

namespace {

constexpr double TICKS_PER_SECOND = 1e7;
// Ticks of 100 ns cover the years 1 to 9999; no shift can be longer than that span.
constexpr double MAX_SHIFT_SECONDS = static_cast<double>(Time::MAX_UTC_TICKS) / TICKS_PER_SECOND;

class ShiftClockCommand : public IScriptCommand {
public:
    explicit ShiftClockCommand(double seconds) : _seconds(seconds) {}

    std::optional<ScriptResult> Begin(Engine& engine) override {
        Time& time = engine.time();
        const std::int64_t shift = std::llround(_seconds * TICKS_PER_SECOND);
        // Both terms lie within the calendar's span, so the sum cannot overflow.
        const std::int64_t target = time.UtcNowTicks() + shift;
        if (target < 0 || target > Time::MAX_UTC_TICKS) {
            throw ScriptError("the clock would leave the calendar (0001-01-01 to 9999-12-31)");
        }
        time.ShiftUtc(shift);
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
            throw ScriptError("SECONDS must be within 9999 years, the calendar's span");
        }
        return std::make_unique<ShiftClockCommand>(seconds);
    });
}

} // namespace engine
