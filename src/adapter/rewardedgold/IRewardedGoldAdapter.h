#pragma once

#include "adapter/contract/IAdapter.h"
#include "adapter/rewardedgold/IRewardedGoldModel.h"
#include "adapter/rewardedgold/IRewardedGoldView.h"

namespace ov::adapter {

class IRewardedGoldAdapter : public virtual IAdapter<IRewardedGoldView, IRewardedGoldModel> {
public:
    // Opens the window, locked while the cool-down runs.
    virtual void Show() = 0;
};

} // namespace ov::adapter
