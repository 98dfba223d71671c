#pragma once

#include "adapter/timer/ITimerModel.h"

namespace ov::adapter {

// The rewarded-gold cool-down: the gold one ad gives and the moment from which it can be earned again.
class IRewardedGoldModel : public virtual ITimerModel {
public:
    virtual int RewardedGoldAmount() const = 0;
    // The cool-down's length in seconds.
    virtual float TotalRestoringTime() const = 0;
    // Sets the moment and raises nothing.
    virtual void UpdateTimer(common::DateTime newTimer) = 0;
};

} // namespace ov::adapter
