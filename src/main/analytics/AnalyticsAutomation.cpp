/*
 * Reports the analytics service's state as JSON under one key of the script runner's state.
 * Register stores the locator source, and Describe builds the answer from the locator it yields.
 */
#include "main/analytics/AnalyticsAutomation.h"

#include "analytics/PlatformAnalyticsService.h"
#include "businesslogic/analytics/IAnalyticsService.h"
#include "common/locator/ILocator.h"
#include "engine/platform/ScriptRunner.h"
#include "main/analytics/AnalyticsEventJson.h"

#include <memory>
#include <utility>

namespace ov::main {

void AnalyticsAutomation::Register(engine::ScriptRunner& runner, common::LocatorSource appLocator) {
    runner.RegisterStateProvider(STATE_KEY, [appLocator = std::move(appLocator)](engine::Engine&) {
        // Asked for on each query rather than at registration, so a locator created later is still
        // found.
        const std::shared_ptr<common::ILocator> locator = appLocator();
        return Describe(locator.get());
    });
}

nlohmann::ordered_json AnalyticsAutomation::Describe(const common::ILocator* appLocator) {
    if (appLocator == nullptr) {
        return nullptr;
    }
    const auto service = std::dynamic_pointer_cast<analytics::PlatformAnalyticsService>(
        appLocator->Get<businesslogic::IAnalyticsService>());
    // The list of sent events is read from this concrete service, so another implementation of the
    // interface also gives null.
    if (service == nullptr) {
        return nullptr;
    }
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    for (const analytics::AnalyticsEvent& event : service->SentEvents()) {
        events.push_back(AnalyticsEventJson(event));
    }
    return {{"available", service->IsAnalyticsAvailable()}, {"events", std::move(events)}};
}

} // namespace ov::main
