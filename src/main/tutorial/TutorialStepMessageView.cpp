/*
 * Shows a banner for a set time. Show writes the text and restarts the clock, and Update adds real
 * frame time and hides the banner once showSeconds is reached.
 */
#include "main/tutorial/TutorialStepMessageView.h"

#include "businesslogic/trigger/OVTrigger.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace ov::main {

void TutorialStepMessageView::Show() {
    if (message != nullptr && _i18nService != nullptr) {
        message->SetText(_i18nService->GetLocalizedTextByKey(messageKey));
    }
    // Reset on every show, so a message brought up again stays its full time.
    _shownFor = 0.0;
    TutorialStepView::Show();
}

// A new list on every read; the bus matches the later unregistration by receiver and operation.
std::optional<std::vector<std::shared_ptr<data::IOVTrigger>>> TutorialStepMessageView::Triggers() {
    // Without a trigger of its own the message has none at all: the base's ON_NEXT_STEP list is
    // not used.
    if (showOnTrigger == data::TriggerType::NULL_) {
        return std::nullopt;
    }
    return std::vector<std::shared_ptr<data::IOVTrigger>>{std::make_shared<businesslogic::OVTrigger>(
        showOnTrigger, common::Action<>::Bind(this, &TutorialStepMessageView::Show))};
}

void TutorialStepMessageView::Update() {
    _shownFor += gameObject().engine().time().UnscaledDeltaTime();
    if (_shownFor >= showSeconds) {
        Hide();
    }
}

} // namespace ov::main
