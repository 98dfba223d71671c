/*
 * Takes the level's bush from content entity to playable object in asynchronous steps: the
 * constructor requests the view, the view's arrival starts the generator, and the end of
 * generation computes the berry positions and hooks up the emitting service. From then on an
 * emission adds one berry adapter and a stop clears them. Both late callbacks check _isDestroyed
 * first, since Destroy may come before either of them.
 */
#include "adapter/bush/BushAdapter.h"

#include "adapter/berry/BerryAdapter.h"
#include "adapter/bush/BushModelFactory.h"
#include "adapter/level/ITouchEventsObserver.h"
#include "businesslogic/emitter/IEmittingService.h"
#include "businesslogic/positioning/IParentalPositioningFactory.h"
#include "businesslogic/positioning/IPhysicRaycastService.h"
#include "util/math/MathUtil.h"

#include <cstddef>
#include <utility>

namespace ov::adapter {

BushAdapter::BushAdapter(std::shared_ptr<data::IBushEntity> entity, std::shared_ptr<common::ILocator> locator)
    : _locator(std::move(locator)) {
    _model = BushModelFactory().Create(entity);
    _levelContext = _locator->Get<businesslogic::ILevelContext>();
    _bushViewFactory = _locator->Get<IBushViewFactory>();
    _bushViewFactory->CreateAsync(
        entity, common::Action<std::shared_ptr<IBushView>>::From(
                    *this, [this](std::shared_ptr<IBushView> view) { OnViewCreated(view); }));
}

void BushAdapter::OnViewCreated(const std::shared_ptr<IBushView>& view) {
    if (_isDestroyed) {
        return;
    }
    _view = view;
    view->SetInitialPosition();
    // Added before generation starts, so pointer moves go to the view while the bush is still
    // being assembled, and also when it has no generator.
    _locator->Get<ITouchEventsObserver>()->OnPointerMove().Add(PointerMoveHandler(view));
    const auto generator = view->Generator();
    // Without a generator OnBushReady is not reached: no berry positions, no emission handlers and
    // no bush in the level context.
    if (generator == nullptr) {
        return;
    }
    generator->Generate(_locator, common::Action<>::From(*this, [this] { OnBushReady(); }));
}

void BushAdapter::OnBushReady() {
    if (_isDestroyed) {
        return;
    }
    // The positions are taken while the bush stands at the origin in its assembled pose; they are local to
    // the bush and stay valid when the camera framing moves it.
    const auto raycastService = _locator->Get<businesslogic::IPhysicRaycastService>();
    // The lambda holds its own shared pointer to the raycast service, and it takes the direction
    // by reference so that the raycast can change it.
    _locator->Get<businesslogic::IParentalPositioningFactory>()->RecalculateInitialPositions(
        *_view, &util::MathUtil::GetFibonacciPoint<data::OVVector3>,
        [raycastService](const data::OVVector3& point, const businesslogic::IParentTransform& parent,
                         bool isLocal, data::OVVector3& direction) {
            return raycastService->GetRaycastHit(point, parent, isLocal, direction);
        });
    const auto emittingService = _locator->Get<businesslogic::IEmittingService>();
    emittingService->OnEmit().Add(EmitHandler());
    emittingService->OnStopEmitting().Add(StopEmittingHandler());
    // Comes last because this field signals readiness: whoever reacts to it finds the positions
    // computed and both emission handlers in place.
    _levelContext->Bush().SetField(_view);
}

void BushAdapter::CreateBerryAdapter() {
    // The first call leads from the model to the bush entity, the second from the bush entity to
    // the berry entity.
    const auto berry = _model->DependentEntity()->DependentEntity();
    _berryAdapters.push_back(BerryAdapter::Create(berry, _view, _locator));
}

void BushAdapter::DestroyBerryAdapters() {
    // The length is read at every step: a berry's removal may run level code that changes the list.
    for (std::size_t i = 0; i < _berryAdapters.size(); ++i) {
        // A copy of the shared pointer, not a reference: it stays valid if the list changes while
        // the berry is being destroyed.
        const auto berryAdapter = _berryAdapters[i];
        berryAdapter->Destroy();
    }
    _berryAdapters.clear();
}

// Unsubscribes before clearing the berries, so an emission during their removal can no longer add
// one through this adapter. The two Remove calls for the emitting service also run when
// OnBushReady never added the handlers.
void BushAdapter::Destroy() {
    _isDestroyed = true;
    const auto emittingService = _locator->Get<businesslogic::IEmittingService>();
    emittingService->OnEmit().Remove(EmitHandler());
    emittingService->OnStopEmitting().Remove(StopEmittingHandler());
    // The observer belongs to the application and outlives the level.
    if (_view != nullptr) {
        _locator->Get<ITouchEventsObserver>()->OnPointerMove().Remove(PointerMoveHandler(_view));
    }
    DestroyBerryAdapters();
}

// Built afresh for Add and for Remove from the same object and method, so that both calls describe
// the same binding.
common::Action<> BushAdapter::EmitHandler() {
    return common::Action<>::Bind(this, &BushAdapter::CreateBerryAdapter);
}

common::Action<> BushAdapter::StopEmittingHandler() {
    return common::Action<>::Bind(this, &BushAdapter::DestroyBerryAdapters);
}

// Bound to the view rather than to this adapter, so pointer moves skip the adapter. Destroy
// rebuilds the binding from _view, the view that was subscribed.
common::Action<data::OVVector3> BushAdapter::PointerMoveHandler(const std::shared_ptr<IBushView>& view) {
    return common::Action<data::OVVector3>::Bind(view, &IOVPointerMoveHandler::PointerMoveHandler);
}

} // namespace ov::adapter
