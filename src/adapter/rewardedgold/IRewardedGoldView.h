#pragma once

#include "adapter/timer/ITimerView.h"
#include "adapter/window/IWarningView.h"

namespace ov::adapter {

// The rewarded-gold window: the reward in its message and a button that starts the ad, locked with the
// time left while the cool-down runs (UpdateTimer with a value), open without one.
class IRewardedGoldView : public virtual ITimerView, public virtual IWarningView {
public:
    virtual void UpdateMessageData(int data) = 0;
};

} // namespace ov::adapter
