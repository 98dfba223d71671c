#pragma once

#include "businesslogic/ads/IRewardedGoldService.h"
#include "common/event/Receiver.h"

#include <memory>

namespace ov::businesslogic {

// Looks its collaborators up when a reward arrives: the ad service, the ads settings, the storage, the clock
// and the profile, all of the application's locator.
class RewardedGoldService final : public IRewardedGoldService, public common::Receiver {
public:
    explicit RewardedGoldService(const std::shared_ptr<common::ILocator>& locator);

    void RequestAd() override;
    common::IEvent<common::DateTime>& OnGranted() override { return _onGranted; }

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    void Grant();

    std::weak_ptr<common::ILocator> _locator;
    common::Event<common::DateTime> _onGranted;
};

} // namespace ov::businesslogic
