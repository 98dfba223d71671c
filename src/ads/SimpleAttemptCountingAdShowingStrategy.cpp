/*
 * Rations ads by counting refusals: NeedToShowAd raises the counter until it reaches the limit,
 * and OnAdShown sets it back to zero.
 */
#include "ads/SimpleAttemptCountingAdShowingStrategy.h"

#include "common/log/Log.h"
#include "common/text/TextFormat.h"

namespace ov::ads {

SimpleAttemptCountingAdShowingStrategy::SimpleAttemptCountingAdShowingStrategy(int attempts)
    : _attempts(attempts) {}

bool SimpleAttemptCountingAdShowingStrategy::NeedToShowAd(data::AdType adType) {
    common::Log::log(common::Format("SimpleAttemptCountingAdShowingStrategy:NeedToShowAd, adType={0}",
                                    data::ToString(adType)));
    common::Log::log(common::Format("currentAttempt={0}", _currentAttempt));
    // With a limit of 2, counts 0 and 1 are refused and 2 is let through. A limit of 0 refuses
    // nothing.
    if (!IsRationed(adType) || _currentAttempt == _attempts) {
        return true;
    }
    ++_currentAttempt;
    return false;
}

void SimpleAttemptCountingAdShowingStrategy::OnAdShown(data::AdType adType) {
    common::Log::log(common::Format("SimpleAttemptCountingAdShowingStrategy:OnAdShown, adType={0}",
                                    data::ToString(adType)));
    // Other ad types leave the count alone, so they cannot delay the next interstitial.
    if (IsRationed(adType)) {
        common::Log::log("Reset currentAttempt");
        _currentAttempt = 0;
    }
}

} // namespace ov::ads
