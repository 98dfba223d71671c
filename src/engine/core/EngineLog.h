#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { INFO, WARNING, ERROR };

// The engine's log: lines go to stderr and, once the data folder is known, to "orvanta.log" in it.
// Hooks see every line as well, so tests can assert that something was logged exactly once.
class EngineLog {
public:
    using Hook = std::function<void(LogLevel, const std::string&)>;

    static void Write(LogLevel level, const std::string& message);
    static void Info(const std::string& message) { Write(LogLevel::INFO, message); }
    static void Warning(const std::string& message) { Write(LogLevel::WARNING, message); }
    static void Error(const std::string& message) { Write(LogLevel::ERROR, message); }

    template <typename... Args> static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::INFO, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args> static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::WARNING, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args> static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::ERROR, fmt::format(format, std::forward<Args>(args)...));
    }

    // Earlier runs' logs kept beside the current one: orvanta.1.log (the last run), orvanta.2.log.
    static constexpr int KEPT_EARLIER_LOGS = 2;
    // A log file holds at most this much; a run that writes more moves on to a fresh file, as a new run does.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{4} * 1024 * 1024;

    // Adds the file sink, starting a fresh file: an existing one becomes <name>.1<ext>, the older ones move
    // up and the oldest beyond KEPT_EARLIER_LOGS is removed. A link or other non-regular file under the
    // name is removed first, never written through. A second call with another path moves the file.
    static void AttachFile(const std::string& path);
    static void DetachFile();
    static std::string FilePath();
    // Quiets stderr (the file and hooks still get every line).
    static void SetStderrEnabled(bool enabled);

    static std::uint64_t AddHook(Hook hook);
    static void RemoveHook(std::uint64_t id);
};

// Collects the lines logged during its lifetime.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    // Lines containing the fragment.
    std::size_t Count(const std::string& fragment) const;
    std::size_t Count(LogLevel level, const std::string& fragment) const;

private:
    struct State;
    std::shared_ptr<State> _state;
    std::uint64_t _hook = 0;
};

} // namespace engine
