#pragma once

#include "adapter/rewardedgold/IRewardedGoldModelFactory.h"
#include "common/locator/ILocator.h"

#include <memory>

namespace ov::adapter {

// The cool-down from the profile's stored end (0 ticks for a new player, far in the past) and the reward
// and length from the ads settings.
class RewardedGoldModelFactory final : public IRewardedGoldModelFactory {
public:
    explicit RewardedGoldModelFactory(std::shared_ptr<common::ILocator> locator);

    std::shared_ptr<IRewardedGoldModel> Create() override;
    std::shared_ptr<IRewardedGoldModel> Create(const std::shared_ptr<data::IEntity>& data) override;

private:
    std::shared_ptr<common::ILocator> _locator;
};

} // namespace ov::adapter
