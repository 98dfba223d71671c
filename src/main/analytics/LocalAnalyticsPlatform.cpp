/*
 * Writes events as JSON lines to a file that stays open between them. The constructor opens
 * nothing, so CheckDependencies has to succeed before LogEvent can write.
 */
#include "main/analytics/LocalAnalyticsPlatform.h"

#include "common/log/Log.h"
#include "common/time/DateTime.h"
#include "engine/crash/CrashHandler.h"
#include "main/analytics/AnalyticsEventJson.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace ov::main {

LocalAnalyticsPlatform::LocalAnalyticsPlatform(std::filesystem::path dataFolder, std::string version,
                                               std::function<std::int64_t()> utcTicks)
    : _dataFolder(std::move(dataFolder)), _version(std::move(version)), _utcTicks(std::move(utcTicks)) {}

AnalyticsStatus LocalAnalyticsPlatform::CheckDependencies() {
    // A file that is already open is kept, so repeated checks are harmless.
    if (!_file.is_open()) {
        _file.clear();
        _file.open(FilePath(), std::ios::out | std::ios::app | std::ios::binary);
    }
    if (!_file.is_open()) {
        common::Log::warning("Analytics: cannot open " + FilePath().string() + " for appending");
        return AnalyticsStatus::UnavailablePermission;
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
    // ordered_json keeps insertion order, so the name and parameters follow the time on the line.
    line.update(AnalyticsEventJson(event));
    if (_file.is_open()) {
        // Invalid UTF-8 in a content text is replaced rather than losing the event.
        _file << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        // Flushing after each event hands the line to the system before a later crash could lose
        // it, and makes a failed write show in the stream's state for the check below.
        _file.flush();
    }
    // Covers a file that never opened and one that stopped accepting writes. The flag is not
    // reset, so the warning comes once per platform object, not once per event.
    if ((!_file.is_open() || !_file.good()) && !_warnedOfLoss) {
        _warnedOfLoss = true;
        common::Log::warning("Analytics: events are lost, " + FilePath().string() + " takes no lines");
    }
}

} // namespace ov::main
