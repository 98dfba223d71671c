/*
 * Starts the crash reporter at once and leaves the readiness check to a task on the main thread's
 * queue. The task shares ownership of the platform, which therefore lives at least until the check
 * has run.
 */
#include "main/analytics/AnalyticsPlatformStarter.h"

#include "common/log/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "main/analytics/LocalAnalyticsPlatform.h"

#include <string>
#include <utility>

namespace ov::main {

void AnalyticsPlatformStarter::InitAnalyticsPlatform(engine::MainThreadQueue& mainThread,
                                                     std::shared_ptr<LocalAnalyticsPlatform> platform,
                                                     std::function<void()> onComplete) {
    common::Log::log("Start initializing analytics...");
    if (platform == nullptr) {
        return;
    }
    platform->StartCrashReporter();
    mainThread.Post([platform = std::move(platform), onComplete = std::move(onComplete)] {
        const AnalyticsStatus status = platform->CheckDependencies();
        // An empty function is skipped because calling it would throw. The callback runs before
        // the status is logged.
        if (status == AnalyticsStatus::Available && onComplete) {
            onComplete();
        }
        common::Log::log(std::string("Analytics status: ") + AnalyticsStatusName(status));
    });
}

} // namespace ov::main
