/*
 * Keeps one garden bush's regrowth countdown in step with the wall clock and shows on its view
 * whether a level can be played. The constructor fills the model, requests the view and starts a
 * repeating timer; each tick recomputes the time left from the model's stored moment and passes it
 * with the berry count to the model. The view arrives separately, so the countdown runs without it
 * and the view catches up on arrival. A restore request from the model takes the same update path
 * with an earlier moment, then saves the profile.
 */
#include "adapter/garden/BushMetaAdapter.h"

#include "adapter/garden/IBushMetaModelFactory.h"
#include "adapter/garden/IMetaBushViewFactory.h"
#include "businesslogic/context/IAppContext.h"
#include "businesslogic/profile/IPlayerProfileService.h"
#include "data/entity/impl/RuntimeIdentity.h"

#include <cmath>
#include <utility>

namespace ov::adapter {

BushMetaAdapter::BushMetaAdapter(const std::shared_ptr<data::IBushMetaData>& bushMetaData,
                                 std::shared_ptr<IGardenView> parent,
                                 std::shared_ptr<common::ILocator> locator,
                                 common::Action<std::shared_ptr<IBushMetaModel>> onClick)
    : _locator(std::move(locator)), _dateTimeService(_locator->Get<businesslogic::IDateTimeService>()),
      _bushService(_locator->Get<businesslogic::IBushService>()),
      _timerService(_locator->Get<businesslogic::ITimerService>()), _parent(std::move(parent)),
      _onClick(std::move(onClick)), _id(data::RuntimeIdentity::Of(this)),
      _validRestoringTimeToPlayLevel(_bushService->GetValidRestoringTimeToPlayLevel(*bushMetaData)),
      _totalRestoringTime(_bushService->GetTotalRestoringTime(*bushMetaData)) {
    // The model has to exist before the timers start, because the time left is computed from the
    // moment it holds.
    _model = _locator->Get<IBushMetaModelFactory>()->Create(bushMetaData);
    _model->UpdateBerriesLeft(_bushService->GetBerryCountLeft(*bushMetaData, 0.0));
    _model->OnRestoreTimer().Add(common::Action<>::Bind(this, &BushMetaAdapter::ResetBushTimer));
    _locator->Get<IMetaBushViewFactory>()->CreateAsync(
        bushMetaData->BushEntity(),
        common::Action<std::shared_ptr<IBushMetaView>>::From(
            *this, [this](const std::shared_ptr<IBushMetaView>& view) { OnViewCreated(view); }));
    StartBushTimers();
}

void BushMetaAdapter::OnViewCreated(const std::shared_ptr<IBushMetaView>& view) {
    // Destroy does not cancel the view request, so a view that arrives afterwards is dropped here.
    if (_isDestroyed || view == nullptr) {
        return;
    }
    _view = view;
    _view->UpdateParent(_parent);
    _view->UpdateItem(_model->Title(), _model->BushEntity()->BerriesCountTotal(), _locator);
    const data::OVVector3 position = _model->Position();
    _view->UpdatePosition(position.x, position.y, position.z);
    _view->Show();
    // Earlier calls found no view and did nothing, so the current state is applied now.
    ShowPlayable();
    _view->SetOnClick(common::Action<>::From(*this, [this] {
        // The selection is stored before the callback runs, so the callback can already rely on
        // it.
        _locator->Get<businesslogic::IAppContext>()->UpdateSelectedBush(_model->MetaData());
        if (_onClick) {
            _onClick(_model);
        }
    }));
}

double BushMetaAdapter::Remaining() const {
    // Whole seconds, rounded up: a tick lands a frame after its second, and a countdown that showed the
    // truncated value would read one second short and offer play a moment before the berries are there.
    return std::ceil(_dateTimeService->GetCurrentTimeDifferenceInSeconds(_model->RestoringTime()));
}

void BushMetaAdapter::StartBushTimers() {
    _restoringTimeDiff = Remaining();
    // Shifts the time to full regrowth into the time to a playable level. With a total of 600 s
    // and a valid time of 200 s, 500 s remaining gives 100, and the bush becomes playable at 400 s
    // remaining.
    _model->SetRestoringTimeDiff(_restoringTimeDiff + (_validRestoringTimeToPlayLevel - _totalRestoringTime));
    ShowPlayable();
    if (_restoringTimeDiff <= 0.0) {
        return;
    }
    _timerService->LaunchEveryTimePeriod(static_cast<float>(TIMER_PERIOD),
                                         common::Action<>::Bind(this, &BushMetaAdapter::Tick), _id);
}

void BushMetaAdapter::Tick() {
    // From the stored moment and now, not from a second counted down: the wall clock is the truth.
    _restoringTimeDiff = Remaining();
    UpdateTimer(0.0, _restoringTimeDiff + (_validRestoringTimeToPlayLevel - _totalRestoringTime));
}

// A positive period moves the stored moment back by that many seconds; zero keeps it. The diff
// goes to the model as given.
void BushMetaAdapter::UpdateTimer(double period, double diff) {
    const common::DateTime moment = period > 0.0
                                        ? _dateTimeService->SubtractSeconds(_model->RestoringTime(), period)
                                        : _model->RestoringTime();
    _model->UpdateRestoringTime(moment, diff);
    // Read again only after the model has been given the moment, since Remaining takes it from
    // there.
    _restoringTimeDiff = Remaining();
    // Ticking ends at full regrowth, not when the level becomes playable, so the berry count keeps
    // rising in between.
    if (_restoringTimeDiff <= 0.0) {
        _timerService->DestroyTimerByExecutor(_id);
    }
    _model->UpdateBerriesLeft(_bushService->GetBerryCountLeft(*_model->MetaData(), _restoringTimeDiff));
    ShowPlayable();
}

void BushMetaAdapter::ShowPlayable() {
    if (_view != nullptr) {
        _view->UpdatePlayable(_model->RestoringTimeDiff() <= 0.0);
    }
}

void BushMetaAdapter::ResetBushTimer() {
    // The zero diff reports the bush as playable at once; a later tick recomputes it from the
    // moved moment.
    UpdateTimer(_bushService->GetRestoringForBerriesNumber(*_model->MetaData(), _model->BerriesToRestore()),
                0.0);
    // Nothing else saves the moved moment before the next storage change: a kill now would lose the
    // regrowth the player watched an advertisement for.
    _locator->Get<businesslogic::IPlayerProfileService>()->UpdateAndSave();
}

void BushMetaAdapter::Destroy() {
    _isDestroyed = true;
    _model->OnRestoreTimer().Remove(common::Action<>::Bind(this, &BushMetaAdapter::ResetBushTimer));
    _timerService->DestroyTimerByExecutor(_id);
}

} // namespace ov::adapter
