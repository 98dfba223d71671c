/*
 * Sends messages to stderr and an optional file through one spdlog logger, then passes each to the
 * registered hooks. The settings live in a single state object behind one mutex, and the logger's
 * sinks are rebuilt from it whenever a destination changes. Attaching a file first moves the logs
 * of earlier runs aside. LogCapture builds on the hooks to collect messages in memory and count
 * them.
 */
#include "engine/core/EngineLog.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <filesystem>
#include <map>
#include <mutex>

namespace engine {

namespace {

// The mutex guards all other members. The methods do not lock it themselves, so callers must hold
// it.
struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::sinks::stderr_sink_mt> stderrSink =
        std::make_shared<spdlog::sinks::stderr_sink_mt>();
    std::shared_ptr<spdlog::sinks::basic_file_sink_mt> fileSink;
    std::string filePath;
    // Must stay below stderrSink, which its initializer uses.
    spdlog::logger logger{"orvanta", stderrSink};
    // Ordered by id, so hooks run in the order they were added. Ids start at 1 and are not reused.
    std::map<std::uint64_t, EngineLog::Hook> hooks;
    std::uint64_t nextHook = 1;
    bool stderrEnabled = true;

    LogState() {
        logger.set_pattern("[%H:%M:%S.%e] [%l] %v");
        logger.set_level(spdlog::level::info);
        // Lines below warning level may wait in the buffer until a warning, an error or DetachFile
        // flushes them.
        logger.flush_on(spdlog::level::warn);
    }

    void RebuildSinks() {
        auto& sinks = logger.sinks();
        sinks.clear();
        if (stderrEnabled) {
            sinks.push_back(stderrSink);
        }
        if (fileSink) {
            sinks.push_back(fileSink);
        }
        // The pattern is applied to the sinks present at the time, so a newly added file sink
        // would otherwise use spdlog's default format.
        logger.set_pattern("[%H:%M:%S.%e] [%l] %v");
    }
};

// Built on first use, so code running during static initialization can already log.
LogState& State() {
    static LogState state;
    return state;
}

// "orvanta.log" -> "orvanta.2.log".
std::filesystem::path OlderLog(const std::filesystem::path& path, int age) {
    return path.parent_path() /
           (path.stem().string() + "." + std::to_string(age) + path.extension().string());
}

// Shifts the earlier runs' logs one place older, dropping the oldest; false when the current log could not
// be moved, so the caller appends to it rather than lose it.
bool RotateLogs(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return true;
    }
    std::filesystem::remove(OlderLog(path, EngineLog::KEPT_EARLIER_LOGS), error);
    // Goes from the oldest to the newest so each rename finds its target name free. With 3 kept
    // logs, 3 is removed, 2 becomes 3, 1 becomes 2, and the current log then becomes 1.
    for (int age = EngineLog::KEPT_EARLIER_LOGS - 1; age >= 1; --age) {
        if (std::filesystem::exists(OlderLog(path, age), error)) {
            std::filesystem::rename(OlderLog(path, age), OlderLog(path, age + 1), error);
        }
    }
    error.clear();
    // Only this rename decides the result. A failure to shift an older log is ignored.
    std::filesystem::rename(path, OlderLog(path, 1), error);
    return !error;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
    case LogLevel::WARNING:
        return spdlog::level::warn;
    case LogLevel::ERROR:
        return spdlog::level::err;
    case LogLevel::INFO:
        break;
    }
    return spdlog::level::info;
}

} // namespace

void EngineLog::Write(LogLevel level, const std::string& message) {
    std::vector<Hook> hooks;
    {
        LogState& state = State();
        std::lock_guard lock(state.mutex);
        state.logger.log(ToSpdlog(level), message);
        hooks.reserve(state.hooks.size());
        for (const auto& [id, hook] : state.hooks) {
            hooks.push_back(hook);
        }
    }
    // Outside the lock so a hook may log or remove itself.
    for (const auto& hook : hooks) {
        hook(level, message);
    }
}

void EngineLog::AttachFile(const std::string& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Attaching the same path again must not rotate the log that is being written.
    if (state.filePath == path) {
        return;
    }
    try {
        const bool rotated = RotateLogs(path);
        // The second argument truncates: a fresh file after a successful rotation, otherwise
        // appending.
        state.fileSink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, rotated);
        state.filePath = path;
    } catch (const spdlog::spdlog_ex& e) {
        // The previously attached file is given up too, so logging continues on stderr if that is
        // enabled.
        state.fileSink.reset();
        state.filePath.clear();
        state.RebuildSinks();
        // Goes straight to the logger because Write would lock the mutex already held here. Hooks
        // do not receive this warning.
        state.logger.warn("Log file {} could not be opened: {}", path, e.what());
        return;
    }
    state.RebuildSinks();
}

void EngineLog::DetachFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.fileSink) {
        state.fileSink->flush();
    }
    state.fileSink.reset();
    // With the path forgotten, attaching the same file later counts as new and rotates it.
    state.filePath.clear();
    state.RebuildSinks();
}

std::string EngineLog::FilePath() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.filePath;
}

void EngineLog::SetStderrEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.stderrEnabled = enabled;
    state.RebuildSinks();
}

std::uint64_t EngineLog::AddHook(Hook hook) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    const std::uint64_t id = state.nextHook++;
    state.hooks.emplace(id, std::move(hook));
    return id;
}

// An unknown id is ignored.
void EngineLog::RemoveHook(std::uint64_t id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.hooks.erase(id);
}

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<Line> lines;
};

LogCapture::LogCapture() : _state(std::make_shared<State>()) {
    // Write calls copies of the hooks outside its lock, so this one may still run after the
    // capture has been destroyed. The weak pointer then fails to lock and the message is dropped.
    std::weak_ptr<State> weak = _state;
    _hook = EngineLog::AddHook([weak](LogLevel level, const std::string& text) {
        if (auto state = weak.lock()) {
            std::lock_guard lock(state->mutex);
            state->lines.push_back({level, text});
        }
    });
}

LogCapture::~LogCapture() {
    EngineLog::RemoveHook(_hook);
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(_state->mutex);
    return _state->lines;
}

// Counts lines, not occurrences: a line containing the fragment twice adds one.
std::size_t LogCapture::Count(const std::string& fragment) const {
    std::lock_guard lock(_state->mutex);
    std::size_t count = 0;
    for (const auto& line : _state->lines) {
        count += line.text.find(fragment) != std::string::npos ? 1 : 0;
    }
    return count;
}

std::size_t LogCapture::Count(LogLevel level, const std::string& fragment) const {
    std::lock_guard lock(_state->mutex);
    std::size_t count = 0;
    for (const auto& line : _state->lines) {
        count += line.level == level && line.text.find(fragment) != std::string::npos ? 1 : 0;
    }
    return count;
}

} // namespace engine
