/*
 * Builds the cool-down model from two sources, read anew at each Create: the player's profile for
 * the stored end, and the ad settings for the amount and length.
 */
#include "adapter/rewardedgold/RewardedGoldModelFactory.h"

#include "adapter/rewardedgold/RewardedGoldModel.h"
#include "businesslogic/ads/IAdSettingsFactory.h"
#include "businesslogic/profile/IPlayerProfileService.h"

#include <utility>

namespace ov::adapter {

RewardedGoldModelFactory::RewardedGoldModelFactory(std::shared_ptr<common::ILocator> locator)
    : _locator(std::move(locator)) {}

std::shared_ptr<IRewardedGoldModel> RewardedGoldModelFactory::Create() {
    const auto settings = _locator->Get<businesslogic::IAdSettingsFactory>();
    // Counted in ticks, the same unit RewardedGoldAdapter saves, so a saved moment within the
    // calendar's range comes back unchanged.
    const std::int64_t stored =
        _locator->Get<businesslogic::IPlayerProfileService>()->PlayerProfile()->RewardedGoldDelay();
    // A damaged save may hold any number; the calendar's ends are as far as a moment can be.
    return std::make_shared<RewardedGoldModel>(common::DateTime::FromTicksClamped(stored),
                                               settings->GetRewardedGoldAmount(),
                                               settings->GetRewardedGoldDelay());
}

// The entity is never read, so null is accepted.
std::shared_ptr<IRewardedGoldModel> RewardedGoldModelFactory::Create(const std::shared_ptr<data::IEntity>&) {
    return Create();
}

} // namespace ov::adapter
