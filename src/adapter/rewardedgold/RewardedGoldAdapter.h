#pragma once

#include "adapter/rewardedgold/IRewardedGoldAdapter.h"
#include "adapter/rewardedgold/IRewardedGoldModelFactory.h"
#include "adapter/timer/TimerAdapter.h"
#include "businesslogic/ads/IRewardedGoldService.h"
#include "common/event/Delegate.h"

#include <memory>

namespace ov::adapter {

// The rewarded-gold window's presenter: a tap on its open button asks the application's rewarded-gold
// service for an ad; when the service has granted a reward (the gold and the cool-down saved), the
// presenter restarts its countdown and tells the caller. The cool-down's end is also written into the
// profile when the presenter is destroyed, and read back at the next run.
class RewardedGoldAdapter final : public TimerAdapter<IRewardedGoldView, IRewardedGoldModel>,
                                  public IRewardedGoldAdapter {
public:
    RewardedGoldAdapter(std::shared_ptr<common::ILocator> locator, common::Action<> onSucceed);

    std::shared_ptr<IRewardedGoldView> View() const override { return _view; }
    std::shared_ptr<IRewardedGoldModel> Model() const override;
    float ValidRestoringTime() const override { return _validRestoringTime; }
    float TotalRestoringTime() const override { return _totalRestoringTime; }

    void Show() override;
    void Destroy() override;

    // Whole seconds until the window opens again, 0 when it is open.
    double SecondsLeft() const;

private:
    void RequestAd();
    void ShowTimeLeft();
    void OnGranted(common::DateTime coolDownEnd);

    std::shared_ptr<common::ILocator> _locator;
    std::shared_ptr<businesslogic::IRewardedGoldService> _service;
    std::shared_ptr<IRewardedGoldView> _view;
    mutable std::shared_ptr<IRewardedGoldModel> _model;
    float _validRestoringTime = 0.0f;
    float _totalRestoringTime = 0.0f;
    mutable std::shared_ptr<IRewardedGoldModelFactory> _modelFactory;
    common::Action<> _onSucceed;
};

} // namespace ov::adapter
