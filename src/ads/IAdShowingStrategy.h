#pragma once

#include "data/enums/AdType.h"

namespace ov::ads {

// Decides whether a request should really show an ad; only the interstitial types are rationed.
class IAdShowingStrategy {
public:
    virtual ~IAdShowingStrategy() = default;
    // May change the strategy's state.
    virtual bool NeedToShowAd(data::AdType adType) = 0;
    virtual void OnAdShown(data::AdType adType) = 0;
};

// INTERSTITIAL and REWARDED_INTERSTITIAL: the types a showing strategy rations.
bool IsRationed(data::AdType adType);

} // namespace ov::ads
