#pragma once

#include "engine/automation/SessionFile.h"
#include "engine/core/EngineSystem.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Writes a session while the game runs (--record FILE): the start when it is made, then a line at the end
// of every frame, flushed, so a run that crashes still leaves every frame it finished. Add it after the
// script runner, so a frame's line sees the clock shifts the script made in that frame.
class SessionRecorder : public IEngineSystem {
public:
    // Copies the data folder's files and writes the start with the game's flags as given, the platform's
    // locales and the content's hash. From here on the wall clock is the start's UTC
    // plus the run's unscaled time, as a replay computes it. Throws SessionError when the file cannot be
    // opened or lies inside the data folder (it would write over the player's files).
    static std::unique_ptr<SessionRecorder> Start(Engine& engine, const std::filesystem::path& path,
                                                  std::uint64_t seed,
                                                  std::vector<std::pair<std::string, std::string>> flags);

    ~SessionRecorder() override;
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // After the script's first commands, which run before the first frame: a clock shift they made is
    // written as frame 0.
    void Begin(Engine& engine);
    void EndFrame(Engine& engine) override;
    // A recording that could not be written (a full disk) is reported to the application as a run failure.
    void Shutdown(Engine& engine) override;

private:
    // Logs the first write that failed; the run goes on.
    void CheckWritten();

    // The wall clock's shift from the start's UTC plus the unscaled time, when it changed since the last.
    std::optional<std::int64_t> ShiftChange(Engine& engine);

    SessionRecorder(Engine& engine, std::filesystem::path path, std::ofstream file, std::int64_t utcStart);

    Engine& _engine;
    std::filesystem::path _path;
    std::ofstream _file;
    bool _failed = false;
    std::int64_t _utcStart;
    std::int64_t _utcShift = 0;
    std::uint64_t _subscription = 0;
    std::vector<std::pair<std::int64_t, SDL_Event>> _events;
};

} // namespace engine
