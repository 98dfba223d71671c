#pragma once

#include "ads/mediation/BaseMediationAdTypeProvider.h"

namespace ov::ads {

// Rewarded ads: a request completes when the reward arrives, never on an early close.
class MediationRewardedAdTypeProvider final : public BaseMediationAdTypeProvider,
                                              public IRewardedAdTypeProvider {
public:
    using BaseMediationAdTypeProvider::BaseMediationAdTypeProvider;
    // The provider's set-up stays callable beside the network subscription below.
    using BaseMediationAdTypeProvider::Init;

    void OnAdReceivedReward() override;

protected:
    void Init() override;
    void ShowAd() override;
    void LoadAd() override;
    using BaseAdTypeProvider::LoadAd;
    using BaseAdTypeProvider::ShowAd;
};

} // namespace ov::ads
