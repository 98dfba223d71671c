/*
 * Stores the cool-down's values and reports each countdown update to the listeners.
 */
#include "adapter/rewardedgold/RewardedGoldModel.h"

namespace ov::adapter {

RewardedGoldModel::RewardedGoldModel(common::DateTime restoringTime, int rewardedGoldAmount,
                                     float validRestoringTime)
    : _restoringTime(restoringTime), _rewardedGoldAmount(rewardedGoldAmount),
      _totalRestoringTime(validRestoringTime) {}

void RewardedGoldModel::UpdateRestoringTime(common::DateTime newRestoringTime, double diff) {
    // Both fields are written before the event, so handlers read the new moment and difference
    // together.
    _restoringTime = newRestoringTime;
    _restoringTimeDiff = diff;
    _onUpdateRestoringTime.Invoke(diff);
}

} // namespace ov::adapter
