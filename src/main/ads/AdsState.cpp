/*
 * Gathers the ad state into one JSON object without changing anything: the service tells whether
 * it is initialised, each type provider how its load is going, and the network what is ready or on
 * screen.
 */
#include "main/ads/AdsState.h"

#include "ads/BaseAdTypeProvider.h"

#include <memory>

namespace ov::main {

nlohmann::ordered_json AdsState::Describe(const ads::AdService& service,
                                          const ads::MediationAdProvider& provider,
                                          const TestAdNetwork& network) {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    state["initialised"] = service.Initialized();
    for (const auto& [adType, typeProvider] : provider.AdTypeProvidersMap()) {
        const auto base = std::dynamic_pointer_cast<ads::BaseAdTypeProvider>(typeProvider);
        // Unit id, loading flag and retry count come from the base class, so a provider of another
        // kind gets no entry.
        if (base == nullptr) {
            continue;
        }
        // Every type other than REWARDED is looked up as an interstitial.
        const bool ready = adType == data::AdType::REWARDED ? network.IsRewardedAdReady(base->AdUnitId())
                                                            : network.IsInterstitialReady(base->AdUnitId());
        state[data::ToString(adType)] = {
            {"loading", base->IsLoading()}, {"ready", ready}, {"retries", base->RetryAttempt()}};
    }
    const std::optional<data::AdType> showing = network.Showing();
    // The key is present even when no ad is showing, with null as its value.
    state["showing"] = showing.has_value() ? nlohmann::ordered_json(data::ToString(*showing)) : nullptr;
    return state;
}

} // namespace ov::main
