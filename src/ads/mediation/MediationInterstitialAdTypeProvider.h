#pragma once

#include "ads/mediation/BaseMediationAdTypeProvider.h"

namespace ov::ads {

// Interstitials: a request completes when the ad is closed.
class MediationInterstitialAdTypeProvider final : public BaseMediationAdTypeProvider {
public:
    using BaseMediationAdTypeProvider::BaseMediationAdTypeProvider;

    void OnAdHidden() override;

protected:
    void Init() override;
    void ShowAd() override;
    void LoadAd() override;
    using BaseAdTypeProvider::LoadAd;
    using BaseAdTypeProvider::ShowAd;
};

} // namespace ov::ads
