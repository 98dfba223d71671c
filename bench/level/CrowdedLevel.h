#pragma once

#include "engine/core/Engine.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/IBackend.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class RenderSystem;
}

namespace ov::main {
class LevelController;
}

namespace ov::bench {

// The real game started on a backend ("null" or "offscreen") straight into the level of the blueberry bush,
// with its pacing opened up so the emitter keeps BERRIES_ON_BUSH berries on the bush: new ones arrive as
// fast as old ones rot and fall, so every frame carries emission, state changes and falls. The constructor
// returns once the crowd has stood long enough for all three states to be on the bush.
class CrowdedLevel {
public:
    static constexpr int BERRIES_ON_BUSH = 30;
    static constexpr int BUSH_ID = 101;

    // The berries on screen in each state.
    struct StateMix {
        int flowers = 0;
        int ripe = 0;
        int rotten = 0;
    };

    // Throws std::runtime_error when the backend cannot start or the level never fills up.
    explicit CrowdedLevel(const std::string& backendKind);
    ~CrowdedLevel();
    CrowdedLevel(const CrowdedLevel&) = delete;
    CrowdedLevel& operator=(const CrowdedLevel&) = delete;

    // One platform frame: events and clock, the engine's frame, presenting (offscreen this waits for the
    // rasteriser to finish).
    void RunFrame();
    // Berries the level counts as on the bush.
    int BerriesOnBush() const;
    // Still picking: the level has not ended behind the measurement's back.
    bool IsPicking() const;
    StateMix States();
    engine::RenderSystem& Renderer() const;

private:
    void Start(const std::string& backendKind);
    // Takes the platform down in the command line's order; also when the start failed half-way.
    void Shutdown();
    main::LevelController* Level() const;
    void RunUntil(const char* what, int maxFrames, const std::function<bool()>& condition);
    bool IsFull() const;

    std::filesystem::path _dataDir;
    // The engine reads the backend's clock until its end, so the backend is made first and goes last.
    std::unique_ptr<engine::IBackend> _backend;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<engine::GameLoop> _loop;
};

} // namespace ov::bench
