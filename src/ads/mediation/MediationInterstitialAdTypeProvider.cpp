/*
 * Shows and loads interstitials for one ad unit. A show request goes straight to the network when
 * an ad is ready and otherwise waits for a load, and closing the ad completes it.
 */
#include "ads/mediation/MediationInterstitialAdTypeProvider.h"

#include "common/log/Log.h"

namespace ov::ads {

void MediationInterstitialAdTypeProvider::Init() {
    Subscribe(Network().InterstitialEvents());
}

void MediationInterstitialAdTypeProvider::ShowAd() {
    common::Log::log("MediationInterstitialAdTypeProvider:ShowAd, adUnit=" + AdUnitId());
    if (Network().IsInterstitialReady(AdUnitId())) {
        common::Log::log("IsInterstitialReady=true, showing ad");
        Network().ShowInterstitial(AdUnitId());
        return;
    }
    common::Log::log("IsInterstitialReady=false, loading ad");
    // Once the ad has loaded, ShowAd runs again and repeats the readiness check, so the request is
    // carried on without the caller asking twice. A failed load goes to the retry.
    LoadAd(common::Action<>::From(*this, [this] { ShowAd(); }),
           common::Action<>::Bind(this, &MediationInterstitialAdTypeProvider::RetryLoadAd));
}

void MediationInterstitialAdTypeProvider::LoadAd() {
    common::Log::log("MediationInterstitialAdTypeProvider:LoadAd, adUnit=" + AdUnitId());
    Network().LoadInterstitial(AdUnitId());
}

void MediationInterstitialAdTypeProvider::OnAdHidden() {
    common::Log::log("MediationInterstitialAdTypeProvider:OnAdHidden, adUnit=" + AdUnitId());
    // The next load starts before completion is reported, so a caller who asks for another ad from
    // its callback finds one already under way.
    BaseMediationAdTypeProvider::OnAdHidden();
    common::Log::log("Calling MediationInterstitialAdTypeProvider:onShowAdCompleted");
    OnShowAdCompleted();
}

} // namespace ov::ads
