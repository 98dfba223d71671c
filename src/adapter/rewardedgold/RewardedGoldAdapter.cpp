#include "adapter/rewardedgold/RewardedGoldAdapter.h"

#include "adapter/rewardedgold/RewardedGoldModelFactory.h"
#include "adapter/window/IMetaViewFactory.h"
#include "businesslogic/profile/IPlayerProfileService.h"
#include "businesslogic/service/IDateTimeService.h"

#include <cmath>
#include <utility>

namespace ov::adapter {

RewardedGoldAdapter::RewardedGoldAdapter(std::shared_ptr<common::ILocator> locator,
                                         common::Action<> onSucceed)
    : TimerAdapter(locator), _locator(std::move(locator)), _onSucceed(std::move(onSucceed)) {
    _service = _locator->Get<businesslogic::IRewardedGoldService>();
    _service->OnGranted().Add(common::Action<common::DateTime>::Bind(this, &RewardedGoldAdapter::OnGranted));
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
    ShowTimeLeft();
}

void RewardedGoldAdapter::ShowTimeLeft() {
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
    // The service grants the reward, so it reaches the player even if this garden is gone by then.
    _service->RequestAd();
}

void RewardedGoldAdapter::OnGranted(common::DateTime coolDownEnd) {
    const auto model = Model();
    model->UpdateTimer(coolDownEnd);
    // A countdown still waiting for its last tick keeps its one subscription.
    model->OnUpdateRestoringTime().Remove(
        common::Action<double>::Bind(static_cast<TimerAdapter*>(this), &TimerAdapter::UpdateRestoringTime));
    StartTimer();
    // An open window locks at once; the view takes the text only while it is up.
    ShowTimeLeft();
    if (_onSucceed) {
        _onSucceed();
    }
}

void RewardedGoldAdapter::Destroy() {
    _service->OnGranted().Remove(
        common::Action<common::DateTime>::Bind(this, &RewardedGoldAdapter::OnGranted));
    _locator->Get<businesslogic::IPlayerProfileService>()->SaveRewardedGoldDelay(
        Model()->RestoringTime().Ticks());
    TimerAdapter::Destroy();
}

} // namespace ov::adapter
