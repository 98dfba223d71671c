/*
 * Keeps one process-wide log state behind a mutex and sends a message first to the spdlog sinks in
 * use, then to the registered hooks. Attaching or detaching the file and switching stderr change
 * that state, then rebuild the logger's sink list from it. LogCapture builds on the same hooks: it
 * registers one that appends to a buffer, which its queries read under a separate lock.
 */
#include "engine/core/EngineLog.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <filesystem>
#include <map>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::sinks::stderr_sink_mt> stderrSink =
        std::make_shared<spdlog::sinks::stderr_sink_mt>();
    std::shared_ptr<spdlog::sinks::rotating_file_sink_mt> fileSink;
    std::string filePath;
    // Must stay declared after stderrSink: members initialise in declaration order and the logger
    // is built from that sink.
    spdlog::logger logger{"orvanta", stderrSink};
    std::map<std::uint64_t, EngineLog::Hook> hooks;
    std::uint64_t nextHook = 1;
    bool stderrEnabled = true;

    LogState() {
        logger.set_pattern("[%H:%M:%S.%e] [%l] %v");
        logger.set_level(spdlog::level::info);
        // Info lines may wait in the file's buffer until a warning or error flushes them, or
        // DetachFile does.
        logger.flush_on(spdlog::level::warn);
    }

    // Call with the mutex held. With stderr off and no file the list is empty, and lines reach the
    // hooks alone.
    void RebuildSinks() {
        auto& sinks = logger.sinks();
        sinks.clear();
        if (stderrEnabled) {
            sinks.push_back(stderrSink);
        }
        if (fileSink) {
            sinks.push_back(fileSink);
        }
        // A logger hands its pattern to the sinks it holds at that moment, so a newly added file
        // sink would otherwise keep spdlog's default layout.
        logger.set_pattern("[%H:%M:%S.%e] [%l] %v");
    }
};

LogState& State() {
    static LogState state;
    return state;
}

// The log is written with the save's no-follow rule: a link, FIFO or device planted under its name is
// removed itself (unlink never follows it), so the log never writes through it into another file or blocks
// on it. A folder stays, and opening then fails with a warning.
void RemoveNonRegularLog(const std::filesystem::path& path) {
    std::error_code error;
    // symlink_status describes the link itself; status would follow it and report a link to a
    // regular file as regular.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (!error && status.type() != std::filesystem::file_type::regular &&
        status.type() != std::filesystem::file_type::directory) {
        std::filesystem::remove(path, error);
    }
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
        // Passed as plain text, not as a format string, so braces in a message are printed
        // unchanged.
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
    // Attaching the current path again must not rotate the log in the middle of a run.
    if (state.filePath == path) {
        return;
    }
    try {
        RemoveNonRegularLog(path);
        // Names the earlier runs' logs orvanta.1.log and orvanta.2.log; a run that writes more than the cap
        // moves on to a fresh file the same way.
        state.fileSink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
            path, EngineLog::MAX_FILE_BYTES, EngineLog::KEPT_EARLIER_LOGS, true);
        state.filePath = path;
    } catch (const spdlog::spdlog_ex& e) {
        // A failed move gives up the earlier file too. Clearing the path lets a later call with
        // the same name try again.
        state.fileSink.reset();
        state.filePath.clear();
        state.RebuildSinks();
        // Goes straight to the logger because Write would lock the mutex this function already
        // holds; hooks therefore don't see this warning.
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
    // The logger's list still shares the sink, so the file closes only when RebuildSinks clears
    // that list.
    state.fileSink.reset();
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
    // Ids start at 1 and grow, so the ordered map calls hooks in the order they were added.
    const std::uint64_t id = state.nextHook++;
    state.hooks.emplace(id, std::move(hook));
    return id;
}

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
    std::weak_ptr<State> weak = _state;
    // Write calls copies of the hooks outside its lock, so this one may still run after
    // RemoveHook. The weak pointer makes such a late call do nothing once the capture is gone.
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

std::size_t LogCapture::Count(const std::string& fragment) const {
    std::lock_guard lock(_state->mutex);
    std::size_t count = 0;
    for (const auto& line : _state->lines) {
        // A line counts once however often it contains the fragment; an empty fragment matches
        // every line.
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
