#include "adapter/garden/BushCardAdapter.h"

#include "adapter/window/IMetaViewFactory.h"
#include "businesslogic/ads/IAdService.h"
#include "businesslogic/service/IBushService.h"
#include "businesslogic/service/ISceneLoadingService.h"

#include <stdexcept>
#include <utility>

namespace ov::adapter {

BushCardAdapter::BushCardAdapter(std::shared_ptr<IBushMetaModel> bush,
                                 std::shared_ptr<common::ILocator> locator)
    : _locator(std::move(locator)), _dateTimeService(_locator->Get<businesslogic::IDateTimeService>()) {
    _view = _locator->Get<IMetaViewFactory>()->GetView<IBushCardView>();
    if (_view == nullptr) {
        throw std::logic_error("BushCardAdapter: the scene has no bush card");
    }
    // Added once for the adapter's life, not in UpdateCard, which runs again for every bush the
    // card is pointed at.
    _view->OnHide().Add(common::Action<>::Bind(this, &BushCardAdapter::Unsubscribe));
    UpdateCard(std::move(bush));
}

void BushCardAdapter::Unsubscribe() {
    // OnHide is hooked up before the first UpdateCard sets the model, so there may be none yet.
    if (_model == nullptr) {
        return;
    }
    _model->OnUpdateBerriesLeft().Remove(
        common::Action<int>::Bind(this, &BushCardAdapter::UpdateBerriesLeft));
    _model->OnUpdateRestoringTime().Remove(
        common::Action<double>::Bind(this, &BushCardAdapter::UpdateRestoringTime));
}

void BushCardAdapter::UpdateCard(std::shared_ptr<IBushMetaModel> bush) {
    _model = std::move(bush);
    _model->OnUpdateBerriesLeft().Add(common::Action<int>::Bind(this, &BushCardAdapter::UpdateBerriesLeft));
    _model->OnUpdateRestoringTime().Add(
        common::Action<double>::Bind(this, &BushCardAdapter::UpdateRestoringTime));
    const auto bushEntity = _model->BushEntity();
    _view->UpdateItem(_model->CardIconHolder(), _model->ProgressIconHolder(), _model->BerryIconHolder(),
                      bushEntity->BerriesCountTotal(), bushEntity->BerriesCountLevel());
    const data::OVVector3 position = _model->Position();
    _view->UpdatePosition(position.x, position.y, position.z);
    _view->UpdateBerriesCount(_model->BerriesLeft());
    _view->SetOnClick(common::Action<>::Bind(this, &BushCardAdapter::Play));
    // Must follow the subscriptions, because it may take the restoring-time one away again: a bush
    // with no time left shows no countdown.
    UpdateRestoringTime(_model->RestoringTimeDiff());
}

void BushCardAdapter::Play() {
    // The berries as the clock has them at the tap: the card's value is the last tick's, up to a second old,
    // and a bush that became playable in between must not be offered an advertisement.
    const int berriesNow =
        _locator->Get<businesslogic::IBushService>()->GetBerryCountLeft(*_model->MetaData(), 0.0);
    if (berriesNow >= _model->BushEntity()->BerriesCountLevel()) {
        _locator->Get<businesslogic::ISceneLoadingService>()->LoadLevel(_model->MetaData());
        return;
    }
    // Short of a level's berries the card offers an advertisement that regrows the bush sooner; the model
    // is the one shown when the ad was asked for, even if the card moved on to another bush meanwhile.
    const std::shared_ptr<IBushMetaModel> model = _model;
    _locator->Get<businesslogic::IAdService>()->ShowAd(
        data::AdType::REWARDED, common::Action<>::Bind(model, &IBushMetaModel::RestoreTimer), {});
}

void BushCardAdapter::UpdateRestoringTime(double timerData) {
    if (timerData <= 0.0) {
        // An absent text means there is no countdown to show.
        _view->UpdateTimer(std::nullopt);
        _model->OnUpdateRestoringTime().Remove(
            common::Action<double>::Bind(this, &BushCardAdapter::UpdateRestoringTime));
        return;
    }
    _view->UpdateTimer(_dateTimeService->GetFormattedString(timerData, TIMER_FORMAT));
}

void BushCardAdapter::UpdateBerriesLeft(int count) {
    _view->UpdateBerriesCount(count);
}

void BushCardAdapter::ShowCard() {
    _view->PlaySound(_locator);
    _view->Show();
}

void BushCardAdapter::CloseCard() {
    _view->Hide();
}

} // namespace ov::adapter
