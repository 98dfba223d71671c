#pragma once

#include "ads/IAdShowingStrategy.h"

namespace ov::ads {

// Lets every (attempts + 1)-th rationed request through: with 1, interstitials alternate skip, show. A
// request let through but never displayed leaves the counter, so the next one is let through too.
class SimpleAttemptCountingAdShowingStrategy final : public IAdShowingStrategy {
public:
    explicit SimpleAttemptCountingAdShowingStrategy(int attempts);

    bool NeedToShowAd(data::AdType adType) override;
    void OnAdShown(data::AdType adType) override;

    int CurrentAttempt() const { return _currentAttempt; }

private:
    int _attempts;
    int _currentAttempt = 0;
};

} // namespace ov::ads
