/*
 * Takes the views of one tutorial step from the view factory's callback to the screen and off it
 * again. CreateViews asks for them, and OnViewCreated initialises, places, subscribes, registers
 * and shows each one that arrives. The view list and the subscription list grow together, but a
 * destroyed view empties only its slot in the first. Destroy depends on its order: views are
 * hidden while their handlers are still attached, and the handlers come off afterwards.
 */
#include "adapter/tutorial/TutorialStepAdapter.h"

#include "businesslogic/trigger/ITriggerService.h"
#include "data/entity/IHavePosition.h"
#include "data/entity/ITriggerListener.h"

#include <algorithm>
#include <utility>

namespace ov::adapter {

TutorialStepAdapter::TutorialStepAdapter(std::shared_ptr<common::ILocator> locator,
                                         std::shared_ptr<data::ITutorialStepEntity> data, bool isFirstStep,
                                         bool isLastStep)
    : _locator(std::move(locator)), _stepEntity(std::move(data)), _isFirstStep(isFirstStep),
      _isLastStep(isLastStep) {}

// Needs a shared_ptr that already owns this object, because shared_from_this has nothing to share
// inside the constructor.
void TutorialStepAdapter::CreateViews() {
    // The pending load keeps this presenter alive until its views are in.
    _locator->Get<ITutorialViewFactory>()->CreateAsync(
        _stepEntity, common::Action<std::shared_ptr<ITutorialStepView>>::From(
                         [self = shared_from_this()](std::shared_ptr<ITutorialStepView> view) {
                             self->OnViewCreated(std::move(view));
                         }));
}

void TutorialStepAdapter::OnViewCreated(std::shared_ptr<ITutorialStepView> view) {
    if (view == nullptr) {
        return;
    }
    _views.push_back(view);
    view->Init(_locator, _isFirstStep, _isLastStep);
    const auto viewFactory = _locator->Get<ITutorialViewFactory>();
    // When the factory sets no target, the view is moved to the step's focus point instead,
    // provided it has a position to update.
    if (!viewFactory->SetViewTarget(*view, *_stepEntity)) {
        if (auto* positioned = dynamic_cast<data::IHavePosition*>(view.get())) {
            const data::OVVector3 focus = viewFactory->GetFocusPosition(*_stepEntity);
            positioned->UpdatePosition(focus.x, focus.y, focus.z);
        }
    }
    const auto triggerService = _locator->Get<businesslogic::ITriggerService>();
    ITutorialStepView* raw = view.get();
    // The handlers capture the raw pointer, as the view's own events keep them and a strong
    // capture would make the view hold itself. The subscription's shared pointer keeps that raw
    // pointer valid until Destroy.
    Subscription subscription{view,
                              common::Action<>::From(*this,
                                                     [triggerService, raw] {
                                                         triggerService->UnregisterTrigger(
                                                             dynamic_cast<data::ITriggerListener*>(raw));
                                                     }),
                              common::Action<>::From(*this, [this, raw] {
                                  // The slot is emptied, not erased, so View returns null once the
                                  // first view is destroyed, even if later ones remain.
                                  for (auto& slot : _views) {
                                      if (slot.get() == raw) {
                                          slot = nullptr;
                                      }
                                  }
                              })};
    view->OnHide().Add(subscription.onHide);
    view->OnDestroyEvent().Add(subscription.onDestroy);
    _subscriptions.push_back(std::move(subscription));
    // The hide handler is attached by now, so a view that hides during InitView or ShowView still
    // gets its trigger unregistered.
    triggerService->RegisterTrigger(dynamic_cast<data::ITriggerListener*>(raw));
    InitView(view);
    ShowView(*view);
}

void TutorialStepAdapter::InitView(const std::shared_ptr<ITutorialStepView>&) {}

void TutorialStepAdapter::ShowView(ITutorialStepView& view) {
    view.Show();
}

void TutorialStepAdapter::Destroy() {
    // A copy: hiding may empty slots of the list.
    const auto views = _views;
    for (const auto& view : views) {
        if (view != nullptr && !view->IsHidden()) {
            view->Hide();
        }
    }
    _views.clear();
    // Goes through the subscriptions, not the views, because they still hold a view whose slot has
    // been emptied.
    for (const Subscription& subscription : _subscriptions) {
        subscription.view->OnHide().Remove(subscription.onHide);
        subscription.view->OnDestroyEvent().Remove(subscription.onDestroy);
    }
    _subscriptions.clear();
}

} // namespace ov::adapter
