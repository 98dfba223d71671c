#pragma once

#include "analytics/IAnalyticsPlatform.h"
#include "main/analytics/AnalyticsStatus.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace ov::main {

// Our analytics platform: every event becomes one JSON line appended to "analytics.jsonl" in the data
// folder, and its crash reporter writes crash reports beside it.
class LocalAnalyticsPlatform final : public analytics::IAnalyticsPlatform {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    // `utcTicks` stamps each line with the game's wall clock.
    LocalAnalyticsPlatform(std::filesystem::path dataFolder, std::string version,
                           std::function<std::int64_t()> utcTicks);

    // Opens the event file for appending; available only when that works. Checking again after a failure
    // tries again.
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
    std::ofstream _file;
    bool _warnedOfLoss = false;
};

} // namespace ov::main
