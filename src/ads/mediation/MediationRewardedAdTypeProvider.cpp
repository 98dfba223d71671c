/*
 * Shows and loads rewarded ads for one ad unit. It follows the interstitial path up to the
 * display, but the network's reward event, not the closing of the ad, completes the request.
 */
#include "ads/mediation/MediationRewardedAdTypeProvider.h"

#include "ads/IAdProvider.h"
#include "common/log/Log.h"

namespace ov::ads {

void MediationRewardedAdTypeProvider::Init() {
    AdNetworkEvents& events = Network().RewardedAdEvents();
    Subscribe(events);
    // The shared Subscribe leaves this event out, so it is added here with the same filter: the
    // network reports rewards for all its rewarded units, and another unit's reward must not
    // complete this request.
    events.OnAdReceivedReward.Add(
        common::Action<std::string, AdInfo>::From(*this, [this](const std::string& unit, const AdInfo&) {
            if (unit == AdUnitId()) {
                OnAdReceivedReward();
            }
        }));
}

void MediationRewardedAdTypeProvider::ShowAd() {
    common::Log::log("MediationRewardedAdTypeProvider:ShowAd, adUnit=" + AdUnitId());
    if (Network().IsRewardedAdReady(AdUnitId())) {
        common::Log::log("IsRewardedAdReady=true, showing ad");
        Network().ShowRewardedAd(AdUnitId());
        return;
    }
    common::Log::log("IsRewardedAdReady=false, loading ad");
    // The request stays open while the ad loads, then ShowAd checks readiness again.
    LoadAd(common::Action<>::From(*this, [this] { ShowAd(); }),
           common::Action<>::Bind(this, &MediationRewardedAdTypeProvider::RetryLoadAd));
}

void MediationRewardedAdTypeProvider::LoadAd() {
    common::Log::log("MediationRewardedAdTypeProvider:LoadAd, adUnit=" + AdUnitId());
    Network().LoadRewardedAd(AdUnitId());
}

void MediationRewardedAdTypeProvider::OnAdReceivedReward() {
    common::Log::log("MediationRewardedAdTypeProvider:OnAdReceivedReward, adUnit=" + AdUnitId());
    if (Provider() != nullptr) {
        // Listeners on the provider hear of the reward before the requester's completion runs.
        Provider()->AdReceivedReward().Invoke(AdType());
    }
    // OnAdHidden is not overridden here, so closing the ad just loads the next one.
    OnShowAdCompleted();
}

} // namespace ov::ads
