/*
 * Names the ad types that a showing strategy may hold back.
 */
#include "ads/IAdShowingStrategy.h"

namespace ov::ads {

bool IsRationed(data::AdType adType) {
    return adType == data::AdType::INTERSTITIAL || adType == data::AdType::REWARDED_INTERSTITIAL;
}

} // namespace ov::ads
