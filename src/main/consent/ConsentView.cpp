/*
 * Runs a consent panel from wiring its buttons to closing it. Both buttons end in Hide, and the
 * action button runs the stored callback first. Show and Hide share one animation helper, because
 * closing plays the opening backwards.
 */
#include "main/consent/ConsentView.h"

#include "common/text/TextFormat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main/windows/WindowCallbacks.h"

#include <stdexcept>

namespace ov::main {

namespace {

void SetLabel(engine::Button* button, const std::string& text) {
    if (button == nullptr) {
        return;
    }
    if (auto* label = button->gameObject().GetComponentInChildren<engine::Text>(true)) {
        label->SetText(text);
    }
}

} // namespace

void ConsentView::Start() {
    if (actionButton != nullptr) {
        // The callback runs before Hide, so whatever it records is in place when OnHide is raised.
        ReplaceClickListeners(*actionButton, *this, [](ConsentView& view) {
            view.Click();
            view.Hide();
        });
    }
    if (cancelButton != nullptr) {
        ReplaceClickListeners(*cancelButton, *this, [](ConsentView& view) { view.Hide(); });
    }
}

void ConsentView::OnDestroy() {
    _onDestroyEvent.Invoke();
}

std::string ConsentView::Localized(const std::string& key) const {
    if (_i18nService == nullptr) {
        throw std::logic_error("ConsentView " + gameObject().Name() + " has no text source yet");
    }
    return _i18nService->GetLocalizedTextByKey(key);
}

void ConsentView::UpdateMessage(const std::string& messageKey) {
    if (title != nullptr) {
        // The message key fills the placeholder: "ad" gives "consent.ad.title".
        title->SetText(Localized(common::Format(TITLETXT, messageKey)));
    }
    if (message != nullptr) {
        message->SetText(Localized(common::Format(MESSAGETXT, messageKey)));
    }
    // Both texts are looked up even if a button is missing, so without a text source this throws
    // in any case.
    SetLabel(actionButton, Localized(OK_BUTTONTXT));
    SetLabel(cancelButton, Localized(CANCEL_BUTTONTXT));
}

void ConsentView::Show() {
    if (!_animationHelper) {
        _animationHelper.emplace();
    }
    _animationHelper->Scale(window, TweenAnimationHelper::DEFAULT_WINDOW_FROM_SIZE, glm::vec3(1.0f),
                            TweenAnimationHelper::DEFAULT_ANIM_DURATION, overlay, false);
    gameObject().SetActive(true);
    _opening.Opened();
    _onShow.Invoke();
}

void ConsentView::Hide() {
    _opening.Closed();
    HoldTapsAfterClosingTap(*this);
    // Hide may come before any Show, when no helper exists yet.
    if (!_animationHelper) {
        _animationHelper.emplace();
    }
    // Deactivation is left to the animation's callback, so OnHide listeners may still find the
    // panel active.
    _animationHelper->PlayBackwards(window, DeactivateLater(*this));
    _onHide.Invoke();
}

bool ConsentView::IsHidden() const {
    // The destroyed check comes first, so a destroyed view's game object is not touched.
    return IsDestroyed() || !gameObject().ActiveInHierarchy();
}

void ConsentView::Click() {
    if (_onClick) {
        _onClick();
    }
}

} // namespace ov::main
