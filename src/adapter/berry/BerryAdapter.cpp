/*
 * Drives one berry through its life on a bush. Start reserves a position, builds the model and
 * requests a view; OnViewCreated wires the two together and sets the initial state. From then on
 * the model reports each state to HoldStateUpdate, which updates the view and schedules the next
 * state after a delay. A tap or the view's destroy event leads to Destroy, which cancels delayed
 * tasks and gives back view and position. A null _model marks a berry that is not running, and
 * late callbacks check for it.
 */
#include "adapter/berry/BerryAdapter.h"

#include "adapter/berry/BerryModelFactory.h"
#include "businesslogic/trigger/ITriggerService.h"
#include "businesslogic/trigger/OVTrigger.h"
#include "common/locator/LocatorErrors.h"
#include "data/entity/impl/RuntimeIdentity.h"
#include "data/enums/BerryStateType.h"
#include "data/enums/TriggerType.h"

#include <optional>
#include <utility>
#include <vector>

namespace ov::adapter {
namespace {

// Only three states have a click trigger. A tap in another state raises none, yet the sound and
// the pick still follow.
std::optional<data::TriggerType> ClickTriggerOf(data::BerryStateType stateType) {
    switch (stateType) {
    case data::BerryStateType::FLOWER:
        return data::TriggerType::ON_CLICK_FLOWER;
    case data::BerryStateType::READY:
        return data::TriggerType::ON_CLICK_BERRY;
    case data::BerryStateType::ROTTEN:
        return data::TriggerType::ON_CLICK_ROTTEN;
    default:
        return std::nullopt;
    }
}

// The level runs without a trigger bus when the locator has none; a tap still picks the berry.
std::shared_ptr<businesslogic::ITriggerService> FindTriggerService(const common::ILocator& locator) {
    try {
        return locator.Get<businesslogic::ITriggerService>();
    } catch (const common::NotImplementedError&) {
        return nullptr;
    }
}

} // namespace

std::shared_ptr<BerryAdapter> BerryAdapter::Create(std::shared_ptr<data::IBerryEntity> entity,
                                                   std::shared_ptr<IBushView> parent,
                                                   std::shared_ptr<common::ILocator> locator) {
    // Start is kept out of the constructor because shared_from_this works only once a shared_ptr
    // owns the adapter. The private Token lets make_shared use the public constructor while
    // keeping outside callers on Create.
    auto adapter = std::make_shared<BerryAdapter>(Token{}, std::move(locator));
    adapter->Start(entity, parent);
    return adapter;
}

BerryAdapter::BerryAdapter(Token, std::shared_ptr<common::ILocator> locator)
    : _locator(std::move(locator)), _executorID(data::RuntimeIdentity::Of(this)) {
    _positioningFactory = _locator->Get<businesslogic::IParentalPositioningFactory>();
    _berryViewFactory = _locator->Get<IBerryViewFactory>();
    _delayedTaskService = _locator->Get<businesslogic::IDelayedTaskService>();
    _counterService = _locator->Get<businesslogic::ICounterService>();
    _levelContext = _locator->Get<businesslogic::ILevelContext>();
}

void BerryAdapter::Start(const std::shared_ptr<data::IBerryEntity>& entity,
                         const std::shared_ptr<IBushView>& parent) {
    _position = _positioningFactory->GetPosition();
    if (!_position.has_value()) {
        Destroy();
        return;
    }
    // The model must exist before the view is requested, since OnViewCreated takes a null model to
    // mean the berry was dropped.
    _model = BerryModelFactory(_locator).Create(entity);
    // The callback keeps the adapter alive, so a view that arrives after the berry was dropped is still
    // hidden and given back instead of staying on the bush.
    _berryViewFactory->CreateAsync(
        entity, common::Action<std::shared_ptr<IBerryView>>::From(
                    [self = shared_from_this(), entity, parent](std::shared_ptr<IBerryView> view) {
                        self->OnViewCreated(view, entity, parent);
                    }));
}

void BerryAdapter::OnViewCreated(const std::shared_ptr<IBerryView>& view,
                                 const std::shared_ptr<data::IBerryEntity>& entity,
                                 const std::shared_ptr<IBushView>& parent) {
    // Stored before the check, so that Destroy finds the late view and can hide and release it.
    _view = view;
    if (_model == nullptr) {
        Destroy();
        return;
    }
    view->UpdateParent(parent);
    view->UpdatePosition(_position->x, _position->y, _position->z);
    view->UpdateRotation(_positioningFactory->GetDirection(*_position));
    view->Show();
    view->SetOnClick(ClickHandler());
    view->OnDestroyEvent().Add(DestroyHandler());
    // Set before the first UpdateState, otherwise the initial state would reach neither the view
    // nor the delay that starts the chain.
    _model->SetOnUpdateState(StateHandler());
    _model->UpdateState(entity->InitialState(), {});
    _levelContext->ActiveBerries().Add(shared_from_this());
}

void BerryAdapter::HoldStateUpdate(std::shared_ptr<data::IBerryStateEntity> state) {
    if (_view == nullptr) {
        return;
    }
    // LifeTime is read once, so the view and the delayed step work with the same duration.
    _currentStateLifeTime = state != nullptr ? state->LifeTime() : 0.0f;
    _view->UpdateState(state, std::vector<float>{_currentStateLifeTime});
    // A null state ends the chain: the view is told, with a duration of 0, and no further step is
    // scheduled. The berry then stays until a tap, the view's destroy event or a Destroy call from
    // outside.
    if (state == nullptr) {
        return;
    }
    auto step = common::Action<>::From(*this, [this, state] {
        if (_model != nullptr) {
            _model->UpdateState(state->NextState(), {});
        }
    });
    // Filed under this berry's _executorID, by which Destroy cancels its pending steps without
    // naming each one.
    _delayedTaskService->LaunchOnDelay(_currentStateLifeTime, std::move(step), _executorID);
}

void BerryAdapter::HandleClick() {
    RaiseOnClickTrigger();
    PlaySound();
    CollectBerry();
}

void BerryAdapter::RaiseOnClickTrigger() {
    const auto triggerService = FindTriggerService(*_locator);
    if (triggerService == nullptr || _model == nullptr || _model->State() == nullptr) {
        return;
    }
    if (const auto triggerType = ClickTriggerOf(_model->State()->StateType())) {
        triggerService->RaiseTrigger(businesslogic::OVTrigger(*triggerType));
    }
}

void BerryAdapter::PlaySound() {
    if (_view != nullptr) {
        _view->PlaySound(_locator);
    }
}

void BerryAdapter::CollectBerry() {
    // A trigger handler may already have ended the level and with it this berry.
    if (_model == nullptr) {
        return;
    }
    // Taken before Destroy drops the model. The effect, the count and the event also come first,
    // so listeners to _onCollectBerry still find the view and model in place.
    const auto state = _model->State();
    _berryViewFactory->SpawnFX(_view, state);
    _counterService->UpdateCollectedCount(state);
    _onCollectBerry.Invoke();
    Destroy();
}

void BerryAdapter::Destroy() {
    // Leaving ActiveBerries may run the level's completion; this berry must outlive its own teardown.
    const auto self = shared_from_this();
    // Handlers are built anew on each call and compared by equality. Only the berry's own handler
    // is cleared, so one that somebody else has set since then stays; the click handler below
    // follows the same rule.
    if (_model != nullptr && _model->OnUpdateState() == StateHandler()) {
        _model->SetOnUpdateState({});
    }
    _levelContext->ActiveBerries().Remove(self);
    _delayedTaskService->DestroyTasksByExecutor(_executorID);
    if (_view != nullptr) {
        _view->Hide();
        if (_view->OnClick() == ClickHandler()) {
            _view->SetOnClick({});
        }
        // The view goes back to the factory, so it must not keep a handler bound to this berry.
        _view->OnDestroyEvent().Remove(DestroyHandler());
        _berryViewFactory->ReleaseView(_view);
    }
    _positioningFactory->ReleasePosition(_position);
    // Cleared last, as the steps above still need both; from here on a tap or a late view finds no
    // model and stops early.
    _model = nullptr;
    _view = nullptr;
}

std::shared_ptr<void> BerryAdapter::TryGetDataErased(std::type_index) {
    return nullptr;
}

common::Action<> BerryAdapter::ClickHandler() {
    return common::Action<>::Bind(this, &BerryAdapter::HandleClick);
}

common::Action<> BerryAdapter::DestroyHandler() {
    return common::Action<>::Bind(this, &BerryAdapter::Destroy);
}

common::Action<std::shared_ptr<data::IBerryStateEntity>> BerryAdapter::StateHandler() {
    return common::Action<std::shared_ptr<data::IBerryStateEntity>>::Bind(this,
                                                                          &BerryAdapter::HoldStateUpdate);
}

} // namespace ov::adapter
