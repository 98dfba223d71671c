#pragma once

#include "engine/automation/SessionFile.h"
#include "engine/platform/IBackend.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

namespace engine {

class ScriptRunner;

// Plays a recorded session on another backend (--replay FILE): every frame gets the recorded time step
// and the recorded input, the wall clock runs from the recorded start, and after the last recorded frame
// the state line is printed. The inner backend's own clock and input are not used, so a replay on any
// backend reaches the recorded state.
class ReplayBackend : public IBackend {
public:
    ReplayBackend(std::unique_ptr<IBackend> inner, SessionFile session, std::ostream& out);
    // On a backend of `kind` ("null", "offscreen", "window") of the recorded screen's size.
    static std::unique_ptr<ReplayBackend> On(const std::string& kind, SessionFile session, std::ostream& out);

    // Restores the session's files into `given`, or into a new folder in the system's temporary folder when
    // none is given, and returns that folder. Refuses (SessionError) a folder that already holds files: a
    // replay never overwrites a player's data.
    static std::filesystem::path PrepareDataFolder(const SessionFile& session, const std::string& given);

    std::string Name() const override { return _inner->Name(); }
    void Create(Engine& engine) override;
    void PollEvents(Engine& engine) override;
    void Present(Engine& engine) override;
    void Destroy(Engine& engine) override;

    glm::ivec2 ScreenSize() const override { return _inner->ScreenSize(); }
    float Dpi() const override { return _inner->Dpi(); }
    bool HasVideo() const override { return _inner->HasVideo(); }
    bool HasAudio() const override { return _inner->HasAudio(); }

    // Once the platform's systems and the script runner are there, before the game is composed: the
    // recorded screen, and the runner whose state line ends the replay.
    void Begin(Engine& engine, ScriptRunner& runner);
    std::int64_t Frames() const { return static_cast<std::int64_t>(_session.frames.size()); }

private:
    std::unique_ptr<IBackend> _inner;
    SessionFile _session;
    std::ostream& _out;
    ScriptRunner* _runner = nullptr;
    std::int64_t _clockMicros = 0;
    std::int64_t _appliedShift = 0;
};

} // namespace engine
