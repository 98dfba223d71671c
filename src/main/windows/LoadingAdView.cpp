/*
 * Switches one warning card between waiting and failed by toggling the spinner against the action
 * button and rewriting the texts. The text source has to be set before Show or ShowError, because
 * both go through Localized, which throws without one. Start gives the button its closing action,
 * and FixedUpdate turns the spinner only while it is visible.
 */
#include "main/windows/LoadingAdView.h"
#include "main/windows/WindowCallbacks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <glm/gtc/quaternion.hpp>

#include <stdexcept>

namespace ov::main {

LoadingAdView::LoadingAdView(Parts parts, engine::Transform* spinner)
    : WarningView(parts), _iconTransform(spinner) {
    if (_iconTransform == nullptr) {
        throw std::invalid_argument("LoadingAdView: a spinner must be given");
    }
}

void LoadingAdView::SetDataSource(std::shared_ptr<businesslogic::II18nService> dataSource) {
    WarningView::SetDataSource(std::move(dataSource));
    UpdateMessage(MESSAGETXT);
}

void LoadingAdView::Start() {
    WarningView::Start();
    UpdateAction(common::Action<>::From(*this, [this] { Hide(); }));
}

void LoadingAdView::Show() {
    _iconTransform->gameObject().SetActive(true);
    if (GetParts().actionButton != nullptr) {
        GetParts().actionButton->gameObject().SetActive(false);
    }
    // ShowError overwrites the title, so each opening writes it again, here from
    // "warning.loadingAd.title".
    GetParts().title->SetText(Localized(TITLETXT, MESSAGETXT));
    WarningView::Show();
}

void LoadingAdView::ShowError() {
    _iconTransform->gameObject().SetActive(false);
    if (GetParts().actionButton != nullptr) {
        GetParts().actionButton->gameObject().SetActive(true);
    }
    // The bare "{0}" pattern passes the key through unchanged, since these constants are already
    // whole keys.
    GetParts().title->SetText(Localized("{0}", ERROR_TITLE));
    GetParts().message->SetText(Localized("{0}", ERRORTXT));
}

bool LoadingAdView::SpinnerVisible() const {
    return !IsHidden() && _iconTransform->gameObject().ActiveInHierarchy();
}

void LoadingAdView::FixedUpdate() {
    if (!SpinnerVisible()) {
        return;
    }
    // At 2 degrees per step a full turn takes 180 fixed steps.
    const glm::quat step = glm::angleAxis(glm::radians(_rotationSpeed), ROTATION_VECTOR);
    _iconTransform->SetLocalRotation(_iconTransform->LocalRotation() * step);
}

void LoadingAdView::Hide() {
    // WarningView::Hide is not called, so _opening stays marked open; IsOpen still turns false
    // because it also checks IsHidden.
    HoldTapsAfterClosingTap(*this);
    gameObject().SetActive(false);
}

} // namespace ov::main
