/*
 * Drives the engine frame by frame and decides when the run ends.
 */
#include "engine/platform/GameLoop.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"
#include "engine/platform/IBackend.h"
#include "engine/platform/QuitSignals.h"

namespace engine {

GameLoop::GameLoop(Engine& engine, IBackend& backend) : _engine(engine), _backend(backend) {}

bool GameLoop::RunOneFrame() {
    // Checked before the frame as well as after it, so a frame limit of 0 runs nothing.
    if (ShouldStop()) {
        return false;
    }
    _backend.PollEvents(_engine);
    _engine.RunOneFrame();
    _backend.Present(_engine);
    ++_framesRun;
    return !ShouldStop();
}

bool GameLoop::ShouldStop() const {
    // A signal is turned into an ordinary quit request here, so the tests below treat both alike.
    if (QuitSignals::Received() && !_engine.QuitRequested()) {
        EngineLog::Info("A quit signal arrived: the game saves and ends");
        _engine.RequestQuit();
    }
    if (_engine.QuitRequested()) {
        return true;
    }
    if (_limits.frames && _framesRun >= *_limits.frames) {
        return true;
    }
    return _limits.seconds && _engine.time().UnscaledTimeSeconds() >= *_limits.seconds;
}

void GameLoop::RunUntilQuit() {
    while (RunOneFrame()) {
    }
    // Runs once, after the last frame, whichever condition ended the loop.
    _engine.Quit();
}

} // namespace engine
