/*
 * Holds what tutorial step views share: the first and last step flags, the show, hide and destroy
 * events, and switching the object on and off. Hide fires its event first and then calls
 * DeactivateObject, which a subclass can override to delay the switch.
 */
#include "main/tutorial/TutorialStepView.h"

#include "businesslogic/trigger/OVTrigger.h"
#include "engine/core/GameObject.h"

#include <utility>

namespace ov::main {

void TutorialStepView::Init(std::shared_ptr<common::ILocator> locator, bool isFirstStep, bool isLastStep) {
    _locator = std::move(locator);
    _isFirstStep = isFirstStep;
    _isLastStep = isLastStep;
}

void TutorialStepView::Show() {
    _onShow.Invoke();
    gameObject().SetActive(true);
}

void TutorialStepView::Hide() {
    _onHide.Invoke();
    // A handler of the event may have deactivated or destroyed the object.
    if (!IsHidden()) {
        DeactivateObject();
    }
}

void TutorialStepView::HideOnClick() {
    Hide();
}

bool TutorialStepView::IsHidden() const {
    return IsDestroyed() || !gameObject().ActiveSelf();
}

void TutorialStepView::DeactivateObject() {
    gameObject().SetActive(false);
}

std::optional<std::vector<std::shared_ptr<data::IOVTrigger>>> TutorialStepView::Triggers() {
    if (!_triggers.has_value()) {
        // Hide is virtual, so a subclass's own Hide answers the trigger.
        _triggers = std::vector<std::shared_ptr<data::IOVTrigger>>{std::make_shared<businesslogic::OVTrigger>(
            data::TriggerType::ON_NEXT_STEP, common::Action<>::Bind(this, &TutorialStepView::Hide))};
    }
    return _triggers;
}

void TutorialStepView::OnDestroy() {
    _onDestroyEvent.Invoke();
}

} // namespace ov::main
