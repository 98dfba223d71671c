/*
 * Requests a rewarded ad and, when the ad service reports completion, turns it into gold and a new
 * cool-down. RequestAd passes Grant as the completion handler, so the grant runs later, apart from
 * the request. Both reach their collaborators through a weakly held locator, locked afresh in each
 * call.
 */
#include "businesslogic/ads/RewardedGoldService.h"

#include "businesslogic/ads/IAdService.h"
#include "businesslogic/ads/IAdSettingsFactory.h"
#include "businesslogic/profile/IPlayerProfileService.h"
#include "businesslogic/service/IDateTimeService.h"
#include "businesslogic/service/IStorageService.h"
#include "businesslogic/service/StorageUpdateHold.h"
#include "common/locator/ILocator.h"
#include "data/enums/AdType.h"

#include <stdexcept>

namespace ov::businesslogic {

RewardedGoldService::RewardedGoldService(const std::shared_ptr<common::ILocator>& locator)
    : _locator(locator) {}

void RewardedGoldService::RequestAd() {
    const auto locator = _locator.lock();
    if (locator == nullptr) {
        throw std::logic_error("RewardedGoldService: no locator");
    }
    // The bound handler holds this service weakly, so a completion after its destruction does
    // nothing. The failure handler is an empty lambda because invoking an empty delegate throws.
    locator->Get<IAdService>()->ShowAd(data::AdType::REWARDED,
                                       common::Action<>::Bind(this, &RewardedGoldService::Grant),
                                       common::Action<>::From([] {}));
}

void RewardedGoldService::Grant() {
    const auto locator = _locator.lock();
    // Without a locator nothing is stored and OnGranted stays silent.
    if (locator == nullptr) {
        return;
    }
    const auto settings = locator->Get<IAdSettingsFactory>();
    const auto storage = locator->Get<IStorageService>();
    // Declared outside the block so the event can still carry it after the hold ends.
    common::DateTime coolDownEnd;
    {
        // The gold and the cool-down reach the save together: a kill between two saves must not leave the
        // gold without the cool-down that stops the next ad.
        StorageUpdateHold hold(*storage);
        storage->AddGold(settings->GetRewardedGoldAmount());
        coolDownEnd = locator->Get<IDateTimeService>()->GetCurrentTimePlusSecondsPeriod(
            settings->GetRewardedGoldDelay());
        locator->Get<IPlayerProfileService>()->SaveRewardedGoldDelay(coolDownEnd.Ticks());
    }
    // Raised after the hold's scope closes, so an exception from a handler cannot interrupt the
    // storing.
    _onGranted.Invoke(coolDownEnd);
}

} // namespace ov::businesslogic
