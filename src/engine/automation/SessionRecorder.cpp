/*
 * Records a running game into a session file. Start refuses a target in the data folder, copies
 * the starting state and writes the header; Begin must come before the first EndFrame, since Read
 * accepts a frame 0 as the second line alone; EndFrame adds one line per frame, and Shutdown
 * reports a failed write. Between frames, input events gather in _events with the number of the
 * frame that handles them. The clock's UTC source is replaced, so wall time follows from the start
 * and the run's own time.
 */
#include "engine/automation/SessionRecorder.h"

#include "engine/automation/ContentHash.h"
#include "engine/core/ApplicationServices.h"
#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/RegularFileReader.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlEventHub.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Every file of the data folder but the engine's log, which the run writes anew.
std::map<std::string, std::string> CopyDataFolder(const std::filesystem::path& folder) {
    // A folder that cannot be opened gives an empty map, and a file that is too large or
    // unreadable is left out with a warning; neither stops the recording. Subfolders are passed
    // over.
    std::map<std::string, std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(error) || entry.path().extension() == ".log") {
            continue;
        }
        ov::common::FileBytes file = ReadRegularFile(entry.path(), SessionFile::MAX_COPIED_FILE_BYTES);
        if (!file.Read()) {
            EngineLog::Warning("The session leaves out {}: {}", name, file.Reason);
            continue;
        }
        files[name] = std::move(file.Bytes);
    }
    return files;
}

// Whether `path` names the data folder or something below it, links resolved.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path file =
        std::filesystem::weakly_canonical(std::filesystem::absolute(path), error);
    const std::filesystem::path root = std::filesystem::weakly_canonical(folder, error);
    if (error) {
        return false;
    }
    // Compares whole path components, so /a/data2/x is not inside /a/data although the text begins
    // alike. weakly_canonical above also takes a path whose last part does not exist yet, as with
    // a new recording.
    auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return rootEnd == root.end();
}

} // namespace

std::unique_ptr<SessionRecorder>
SessionRecorder::Start(Engine& engine, const std::filesystem::path& path, std::uint64_t seed,
                       std::vector<std::pair<std::string, std::string>> flags) {
    SessionFile start;
    start.seed = seed;
    start.version = engine.application().Version();
    start.utcStartTicks = engine.time().UtcNowTicks();
    if (const auto* render = engine.GetSystem<RenderSystem>()) {
        start.screen = render->Screen();
    }
    const std::string dataFolder = engine.application().DataPath();
    if (IsInside(path, dataFolder)) {
        throw SessionError("--record: " + path.string() + " lies in the data folder " + dataFolder +
                           ", whose files it would replace; record into a file outside it");
    }
    start.files = CopyDataFolder(dataFolder);
    start.flags = std::move(flags);
    start.locales = engine.application().PreferredLocales();
    start.contentHash = ContentHash(engine.assets().Root());
    // Opening empties the file at once, so the refusal of a path in the data folder has to come
    // first.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        throw SessionError(path.string() + ": cannot be written");
    }
    file << start.HeaderLine() << '\n' << std::flush;
    EngineLog::Info("Recording the session into {}", path.string());
    std::unique_ptr<SessionRecorder> recorder(
        new SessionRecorder(engine, path, std::move(file), start.utcStartTicks));
    recorder->CheckWritten();
    return recorder;
}

SessionRecorder::SessionRecorder(Engine& engine, std::filesystem::path path, std::ofstream file,
                                 std::int64_t utcStart)
    : _engine(engine), _path(std::move(path)), _file(std::move(file)), _utcStart(utcStart) {
    Time& time = engine.time();
    // Ten ticks make a microsecond, so one second adds 10,000,000 ticks. ShiftChange uses the same
    // formula; the two must agree, or an unmoved clock would look shifted.
    time.SetUtcSource([&time, utcStart] { return utcStart + time.UnscaledTimeMicros() * 10; });
    if (auto* input = engine.GetSystem<InputSystem>()) {
        // The input system takes what is published before its next BeginFrame: that frame handles it.
        _subscription = input->Hub().Subscribe([this](const SDL_Event& event) {
            if (SessionFile::IsRecorded(event)) {
                _events.emplace_back(_engine.time().FrameCount() + 1, event);
            }
        });
    }
}

SessionRecorder::~SessionRecorder() = default;

void SessionRecorder::EndFrame(Engine& engine) {
    const Time& time = engine.time();
    SessionFile::Frame frame;
    frame.frame = time.FrameCount();
    frame.deltaMicros = time.UnscaledDeltaMicros();
    std::vector<std::pair<std::int64_t, SDL_Event>> later;
    for (const auto& [handledIn, event] : _events) {
        // An event published during frame 12, after its input was taken, is tagged 13 and waits in
        // `later` for the next call.
        if (handledIn <= frame.frame) {
            frame.events.push_back(event);
        } else {
            later.emplace_back(handledIn, event);
        }
    }
    _events = std::move(later);
    frame.utcShiftTicks = ShiftChange(engine);
    // Flushed line by line, so a killed run still leaves its earlier frames to replay.
    _file << SessionFile::FrameLine(frame) << '\n' << std::flush;
    CheckWritten();
}

void SessionRecorder::CheckWritten() {
    // _failed stays set, so the error is logged once although later frames check again.
    if (!_failed && !_file.good()) {
        _failed = true;
        EngineLog::Error("The session could not be written to {}; the recording is incomplete",
                         _path.string());
    }
}

void SessionRecorder::Begin(Engine& engine) {
    if (const auto shift = ShiftChange(engine)) {
        SessionFile::Frame start;
        start.utcShiftTicks = shift;
        _file << SessionFile::FrameLine(start) << '\n' << std::flush;
        CheckWritten();
    }
}

std::optional<std::int64_t> SessionRecorder::ShiftChange(Engine& engine) {
    const Time& time = engine.time();
    // What remains after the start and the elapsed time is the total shift: start 1000, 5
    // microseconds and now 1350 give 1350 - (1000 + 50) = 300. A return to 0 is a change too and
    // is reported as 0.
    const std::int64_t shift = time.UtcNowTicks() - (_utcStart + time.UnscaledTimeMicros() * 10);
    if (shift == _utcShift) {
        return std::nullopt;
    }
    _utcShift = shift;
    return shift;
}

void SessionRecorder::Shutdown(Engine& engine) {
    // The handler holds `this`, so it must leave the hub before the recorder goes. 0 means no
    // subscription, which lets a second call skip the step.
    if (_subscription != 0) {
        if (auto* input = engine.GetSystem<InputSystem>()) {
            input->Hub().Unsubscribe(_subscription);
        }
        _subscription = 0;
    }
    _file.flush();
    CheckWritten();
    if (_failed) {
        engine.application().ReportRunFailure("the session could not be written to " + _path.string() +
                                              "; the recording is incomplete");
    }
}

} // namespace engine
