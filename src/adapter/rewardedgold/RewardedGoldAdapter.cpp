#include "adapter/rewardedgold/RewardedGoldAdapter.h"

#include "adapter/rewardedgold/RewardedGoldModelFactory.h"
#include "adapter/window/IMetaViewFactory.h"
#include "businesslogic/ads/IAdService.h"
#include "businesslogic/profile/IPlayerProfileService.h"
#include "businesslogic/service/IDateTimeService.h"
#include "businesslogic/service/IStorageService.h"
#include "businesslogic/service/StorageUpdateHold.h"
#include "data/enums/AdType.h"

#include <cmath>
#include <utility>

namespace ov::adapter {

RewardedGoldAdapter::RewardedGoldAdapter(std::shared_ptr<common::ILocator> locator,
                                         common::Action<> onSucceed)
    : TimerAdapter(locator), _locator(std::move(locator)), _onSucceed(std::move(onSucceed)) {
    _view = _locator->Get<IMetaViewFactory>()->GetView<IRewardedGoldView>();
    _totalRestoringTime = Model()->TotalRestoringTime();
    // Each tick of the countdown already reports the time left after it, so the whole length counts.
    _validRestoringTime = _totalRestoringTime;
    _view->UpdateMessageData(Model()->RewardedGoldAmount());
    _view->UpdateAction(common::Action<>::Bind(this, &RewardedGoldAdapter::RequestAd));
    StartTimer();
}

std::shared_ptr<IRewardedGoldModel> RewardedGoldAdapter::Model() const {
    if (_model == nullptr) {
        _modelFactory = std::make_shared<RewardedGoldModelFactory>(_locator);
        _model = _modelFactory->Create();
    }
    return _model;
}

double RewardedGoldAdapter::SecondsLeft() const {
    const double left = _locator->Get<businesslogic::IDateTimeService>()->GetCurrentTimeDifferenceInSeconds(
        Model()->RestoringTime());
    return left > 0.0 ? std::ceil(left) : 0.0;
}

void RewardedGoldAdapter::Show() {
    _view->Show();
    const auto dateTime = _locator->Get<businesslogic::IDateTimeService>();
    // The time left, truncated to whole seconds as the countdown shows it.
    const double left = dateTime->GetCurrentTimeDifferenceInSeconds(Model()->RestoringTime());
    if (left > 0.0) {
        _view->UpdateTimer(dateTime->GetFormattedString(left, TIMER_FORMAT));
    } else {
        _view->UpdateTimer(std::nullopt);
    }
}

void RewardedGoldAdapter::RequestAd() {
    _view->Hide();
    // A failed ad changes nothing: no gold, the cool-down as it was, and the player may try again.
    _locator->Get<businesslogic::IAdService>()->ShowAd(
        data::AdType::REWARDED, common::Action<>::Bind(this, &RewardedGoldAdapter::Grant),
        common::Action<>::From([] {}));
}

void RewardedGoldAdapter::Grant() {
    const auto model = Model();
    const auto storage = _locator->Get<businesslogic::IStorageService>();
    {
        // The gold and the cool-down reach the save together: a kill between two saves must not leave the
        // gold without the cool-down that stops the next ad.
        businesslogic::StorageUpdateHold hold(*storage);
        storage->AddGold(model->RewardedGoldAmount());
        const auto dateTime = _locator->Get<businesslogic::IDateTimeService>();
        model->UpdateTimer(dateTime->GetCurrentTimePlusSecondsPeriod(model->TotalRestoringTime()));
        // Saved at once too: a game closed or killed before the garden is left must not lose the cool-down.
        _locator->Get<businesslogic::IPlayerProfileService>()->SaveRewardedGoldDelay(
            model->RestoringTime().Ticks());
    }
    // A countdown still waiting for its last tick keeps its one subscription.
    model->OnUpdateRestoringTime().Remove(
        common::Action<double>::Bind(static_cast<TimerAdapter*>(this), &TimerAdapter::UpdateRestoringTime));
    StartTimer();
    if (_onSucceed) {
        _onSucceed();
    }
}

void RewardedGoldAdapter::Destroy() {
    _locator->Get<businesslogic::IPlayerProfileService>()->SaveRewardedGoldDelay(
        Model()->RestoringTime().Ticks());
    TimerAdapter::Destroy();
}

} // namespace ov::adapter
