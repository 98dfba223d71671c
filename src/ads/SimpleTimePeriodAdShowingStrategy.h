#pragma once

#include "ads/IAdShowingStrategy.h"
#include "common/time/DateTime.h"
#include "common/time/TimeSpan.h"

#include <functional>

namespace ov::ads {

// Lets a rationed request through only when more than `period` has passed since the last one was displayed;
// the clock starts at construction, so none passes during the first period.
class SimpleTimePeriodAdShowingStrategy final : public IAdShowingStrategy {
public:
    using Clock = std::function<common::DateTime()>;

    // The clock gives the current UTC time.
    SimpleTimePeriodAdShowingStrategy(common::TimeSpan period, Clock utcNow);

    bool NeedToShowAd(data::AdType adType) override;
    void OnAdShown(data::AdType adType) override;

private:
    common::TimeSpan _period;
    Clock _utcNow;
    common::DateTime _lastTimeAdShown;
};

} // namespace ov::ads
