/*
 * Plays a recorded session through another backend, so that the engine sees the recorded time and
 * input. Create, PollEvents, Present and Destroy pass each call to _inner first and then add their
 * part. Create installs a clock that moves only when PollEvents adds a recorded frame's time, and
 * PollEvents also injects that frame's events. Present applies the recorded clock shifts and,
 * after the last frame, prints the state of the runner that Begin handed over.
 */
#include "engine/automation/ReplayBackend.h"

#include "engine/core/ApplicationServices.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/BackendFactory.h"
#include "engine/platform/NullBackend.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlEventHub.h"

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <utility>

namespace engine {

ReplayBackend::ReplayBackend(std::unique_ptr<IBackend> inner, SessionFile session, std::ostream& out)
    : _inner(std::move(inner)), _session(std::move(session)), _out(out) {}

std::filesystem::path ReplayBackend::PrepareDataFolder(const SessionFile& session, const std::string& given) {
    std::filesystem::path folder;
    std::error_code error;
    if (given.empty()) {
        // mkdtemp writes the name it chose over the X characters, so the string must be writable
        // and holds the real folder afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "orvanta-replay-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw SessionError("no fresh data folder could be made in " +
                               std::filesystem::temp_directory_path().string());
        }
        folder = pattern;
    } else {
        folder = given;
        // A folder that does not exist yet passes. One that holds files is refused, since the run
        // could read them and go another way than the recording.
        if (std::filesystem::exists(folder, error) && !std::filesystem::is_empty(folder, error)) {
            throw SessionError("the replay needs a fresh data folder, and " + given +
                               " already holds files; give an empty or new --data-dir");
        }
        std::filesystem::create_directories(folder, error);
        if (error) {
            throw SessionError("the data folder " + given + " cannot be made: " + error.message());
        }
    }
    // Puts the files saved with the session in place, so the run starts from the same data. A
    // failed open also shows in the check after the write.
    for (const auto& [name, bytes] : session.files) {
        std::ofstream file(folder / name, std::ios::binary);
        file << bytes;
        if (!file) {
            throw SessionError("the session's " + name + " cannot be written into " + folder.string());
        }
    }
    return folder;
}

std::unique_ptr<ReplayBackend> ReplayBackend::On(const std::string& kind, SessionFile session,
                                                 std::ostream& out) {
    // The backend gets the recorded size, so that the layout is the same as in the recording.
    const glm::ivec2 size{session.screen.pixelWidth, session.screen.pixelHeight};
    std::unique_ptr<IBackend> inner;
    if (kind == "null") {
        inner = std::make_unique<NullBackend>(size, session.screen.dpi);
    } else {
        BackendOptions options;
        options.windowSize = size;
        options.dpi = session.screen.dpi;
        inner = CreateBackend(kind, options);
    }
    return std::make_unique<ReplayBackend>(std::move(inner), std::move(session), out);
}

void ReplayBackend::Create(Engine& engine) {
    _inner->Create(engine);
    Time& time = engine.time();
    // The clock reads a member of this object, so the backend must live as long as the engine asks
    // for the time.
    time.SetClock([this] { return _clockMicros; });
    const std::int64_t utcStart = _session.utcStartTicks;
    // Ticks are 100 nanoseconds, ten to a microsecond: 2 seconds into the run adds 20,000,000 to
    // the recorded start.
    time.SetUtcSource([&time, utcStart] { return utcStart + time.UnscaledTimeMicros() * 10; });
}

void ReplayBackend::Begin(Engine& engine, ScriptRunner& runner) {
    _runner = &runner;
    // Without video there is no window to set the screen, so the recorded one is given to the
    // render system directly.
    if (auto* render = engine.GetSystem<RenderSystem>(); render != nullptr && !_inner->HasVideo()) {
        render->SetScreen(_session.screen);
    }
    EngineLog::Info("Replaying {} frames recorded by Orvanta {}", _session.frames.size(), _session.version);
    if (_session.version != engine.application().Version()) {
        EngineLog::Warning("The session was recorded by Orvanta {}, this is {}: the replay may part from it",
                           _session.version, engine.application().Version());
    }
}

void ReplayBackend::PollEvents(Engine& engine) {
    _inner->PollEvents(engine);
    // The frame counter has not yet moved on for the frame being polled: at a count of 0 this is
    // frame 1, stored at index 0. Present runs after the count has moved and so uses it as it is.
    const std::int64_t next = engine.time().FrameCount() + 1;
    // Past the recording nothing is injected and the clock stands still.
    if (next > Frames()) {
        return;
    }
    if (next == 1) {
        // The recorded script moved the clock before its first frame.
        engine.time().ShiftUtc(_session.startShiftTicks);
        _appliedShift = _session.startShiftTicks;
    }
    const SessionFile::Frame& frame = _session.frames[static_cast<std::size_t>(next - 1)];
    _clockMicros += frame.deltaMicros;
    if (auto* input = engine.GetSystem<InputSystem>()) {
        for (const SDL_Event& event : frame.events) {
            input->Inject(event);
        }
    }
}

void ReplayBackend::Present(Engine& engine) {
    _inner->Present(engine);
    const std::int64_t done = engine.time().FrameCount();
    if (done < 1 || done > Frames()) {
        return;
    }
    const SessionFile::Frame& frame = _session.frames[static_cast<std::size_t>(done - 1)];
    // The recorded shift is a total, while ShiftUtc adds to what is there, so only the difference
    // goes in: with 100 applied and 250 recorded, it shifts by 150.
    if (frame.utcShiftTicks.has_value()) {
        engine.time().ShiftUtc(*frame.utcShiftTicks - _appliedShift);
        _appliedShift = *frame.utcShiftTicks;
    }
    if (done == Frames() && _runner != nullptr) {
        ScriptResult line = ScriptResult::object();
        line["cmd"] = "state";
        const ScriptResult state = _runner->State(engine);
        for (const auto& [key, value] : state.items()) {
            line[key] = value;
        }
        // An indent of -1 keeps the JSON on one line, and the replace handler swaps invalid UTF-8
        // for a substitute character where dump would otherwise throw.
        _out << line.dump(-1, ' ', false, ScriptResult::error_handler_t::replace) << '\n' << std::flush;
    }
}

void ReplayBackend::Destroy(Engine& engine) {
    _inner->Destroy(engine);
}

} // namespace engine
