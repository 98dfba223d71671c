/*
 * Turns analytics events into JSON lines in a size-capped file, and installs the process's crash
 * handler for the same folder. CheckDependencies has to succeed before LogEvent can store
 * anything, as the constructor only hands over the path and limits.
 */
#include "main/analytics/LocalAnalyticsPlatform.h"

#include "common/log/Log.h"
#include "common/time/DateTime.h"
#include "engine/crash/CrashHandler.h"
#include "main/analytics/AnalyticsEventJson.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace ov::main {

// The file's path is built from the member, as the parameter has been moved from by then. This
// relies on the folder being declared before the file in the class.
LocalAnalyticsPlatform::LocalAnalyticsPlatform(std::filesystem::path dataFolder, std::string version,
                                               std::function<std::int64_t()> utcTicks)
    : _dataFolder(std::move(dataFolder)), _version(std::move(version)), _utcTicks(std::move(utcTicks)),
      _file(_dataFolder / FILE_NAME, MAX_FILE_BYTES, KEPT_BYTES) {}

AnalyticsStatus LocalAnalyticsPlatform::CheckDependencies() {
    if (!_file.IsOpen()) {
        if (const std::optional<std::string> problem = _file.Open()) {
            common::Log::warning("Analytics: cannot open " + FilePath().string() +
                                 " for appending: " + *problem);
            return AnalyticsStatus::UnavailablePermission;
        }
    }
    return AnalyticsStatus::Available;
}

void LocalAnalyticsPlatform::StartCrashReporter() const {
    engine::CrashHandler::Install(_dataFolder.string(), "Orvanta " + _version + " crash report");
    if (!engine::CrashHandler::IsInstalled()) {
        common::Log::log("Crash reports: none on this platform");
    }
}

void LocalAnalyticsPlatform::LogEvent(const analytics::AnalyticsEvent& event) {
    nlohmann::ordered_json line = {
        {"time", common::DateTime::FromTicksClamped(_utcTicks()).Format("yyyy-MM-dd'T'HH:mm:ss'Z'")}};
    // Merged after the time is set, so the ordered object keeps "time" as the first key of the
    // line.
    line.update(AnalyticsEventJson(event));
    // Invalid UTF-8 in a content text is replaced rather than losing the event.
    const bool written =
        _file.AppendLine(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    // One warning per platform object, however many events are lost.
    if (!written && !_warnedOfLoss) {
        _warnedOfLoss = true;
        common::Log::warning("Analytics: events are lost, " + FilePath().string() + " takes no lines");
    }
}

} // namespace ov::main
