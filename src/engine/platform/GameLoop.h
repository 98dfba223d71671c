#pragma once

#include <cstdint>
#include <optional>

namespace engine {

class Engine;
class IBackend;

// One platform frame: events, the engine's frame, presenting. The desktop driver calls RunOneFrame in a loop;
// the browser calls it from its frame callback, so nothing here blocks.
class GameLoop {
public:
    struct Limits {
        std::optional<std::int64_t> frames;
        std::optional<double> seconds; // unscaled engine time
    };

    GameLoop(Engine& engine, IBackend& backend);

    void SetLimits(Limits limits) { _limits = limits; }
    // Returns false once the run should end (quit requested or a limit reached).
    bool RunOneFrame();
    bool ShouldStop() const;
    // The desktop driver: frames until ShouldStop, then the engine's quit.
    void RunUntilQuit();
    std::int64_t FramesRun() const { return _framesRun; }

private:
    Engine& _engine;
    IBackend& _backend;
    Limits _limits;
    std::int64_t _framesRun = 0;
};

} // namespace engine
