#pragma once

#include "analytics/IAnalyticsPlatform.h"
#include "engine/core/CappedAppendFile.h"
#include "main/analytics/AnalyticsStatus.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace ov::main {

// Our analytics platform: every event becomes one JSON line appended to "analytics.jsonl" in the data
// folder, and its crash reporter writes crash reports beside it.
class LocalAnalyticsPlatform final : public analytics::IAnalyticsPlatform {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    // The file stays below MAX_FILE_BYTES: when an event would take it past, the oldest events go and the
    // newest KEPT_BYTES stay.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{1} * 1024 * 1024;
    static constexpr std::size_t KEPT_BYTES = MAX_FILE_BYTES / 2;

    // `utcTicks` stamps each line with the game's wall clock.
    LocalAnalyticsPlatform(std::filesystem::path dataFolder, std::string version,
                           std::function<std::int64_t()> utcTicks);

    // Opens the event file for appending; available only when that works (a link, FIFO or device under its
    // name is refused). Checking again after a failure tries again.
    AnalyticsStatus CheckDependencies();
    // From here on a crash of the process leaves a report in the data folder.
    void StartCrashReporter() const;

    // {"time":"2026-12-24T11:40:00Z","name":"purchase","parameters":[{"name":"success","value":"Sugar"}]}
    // with an absent value as null. Lost with a warning while the file is not open or stops taking lines.
    void LogEvent(const analytics::AnalyticsEvent& event) override;

    std::filesystem::path FilePath() const { return _dataFolder / FILE_NAME; }

private:
    std::filesystem::path _dataFolder;
    std::string _version;
    std::function<std::int64_t()> _utcTicks;
    engine::CappedAppendFile _file;
    bool _warnedOfLoss = false;
};

} // namespace ov::main
