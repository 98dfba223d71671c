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

namespace ov::bench {

// The real game on a backend ("null" or "offscreen") opened into a garden of BUSHES bushes that all regrow,
// so every bush runs its one-second countdown, with the card open over the first unless asked not to. The
// constructor returns once every bush stands on its slot.
class BusyGarden {
public:
    static constexpr int BUSHES = 6;

    // Throws std::runtime_error when the backend cannot start or the garden never fills.
    explicit BusyGarden(const std::string& backendKind, bool openTheCard = true);
    ~BusyGarden();
    BusyGarden(const BusyGarden&) = delete;
    BusyGarden& operator=(const BusyGarden&) = delete;

    void RunFrame();
    // Bushes whose countdown still runs.
    int CountingDown() const;
    bool IsGardenOpen() const;
    engine::RenderSystem& Renderer() const;
    engine::Engine& Engine() const { return *_engine; }

private:
    void Start(const std::string& backendKind, bool openTheCard);
    void Shutdown();
    void RunUntil(const char* what, int maxFrames, const std::function<bool()>& condition);
    bool IsAssembled() const;

    std::filesystem::path _dataDir;
    std::unique_ptr<engine::IBackend> _backend;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<engine::GameLoop> _loop;
};

} // namespace ov::bench
