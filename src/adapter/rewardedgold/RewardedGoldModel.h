/*
 * Holds the moment the cool-down ends, its length and the gold amount, the last two fixed at
 * construction. UpdateTimer only stores a new moment, while UpdateRestoringTime also stores a
 * difference and notifies. The model never reads the clock; its callers decide when something has
 * changed.
 */
#pragma once

#include "adapter/rewardedgold/IRewardedGoldModel.h"
#include "common/event/Event.h"

namespace ov::adapter {

class RewardedGoldModel final : public IRewardedGoldModel {
public:
    RewardedGoldModel(common::DateTime restoringTime, int rewardedGoldAmount, float validRestoringTime);

    common::DateTime RestoringTime() const override { return _restoringTime; }
    int RewardedGoldAmount() const override { return _rewardedGoldAmount; }
    float TotalRestoringTime() const override { return _totalRestoringTime; }
    double RestoringTimeDiff() const override { return _restoringTimeDiff; }
    void SetRestoringTimeDiff(double diff) override { _restoringTimeDiff = diff; }
    common::IEvent<double>& OnUpdateRestoringTime() override { return _onUpdateRestoringTime; }
    common::IEvent<>& OnRestoreTimer() override { return _onRestoreTimer; }

    // Leaves _restoringTimeDiff as it was, so the difference may still belong to the earlier
    // moment until it is set again.
    void UpdateTimer(common::DateTime newTimer) override { _restoringTime = newTimer; }
    void UpdateRestoringTime(common::DateTime newRestoringTime, double diff) override;
    void RestoreTimer() override { _onRestoreTimer.Invoke(); }

private:
    common::DateTime _restoringTime;
    int _rewardedGoldAmount;
    float _totalRestoringTime;
    double _restoringTimeDiff = 0.0;
    common::Event<double> _onUpdateRestoringTime;
    common::Event<> _onRestoreTimer;
};

} // namespace ov::adapter
