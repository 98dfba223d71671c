/*
 * Shows a message box whose texts are looked up from keys built on one message key, and runs a
 * replaceable action when its button is tapped. UpdateMessage stores the key and fills the texts;
 * UpdateMessageArgument then relies on that stored key, so it has to come second. Show and Hide
 * share one tween helper, and _opening records whether the window counts as open while the closing
 * animation still runs.
 */
#include "main/windows/WarningView.h"

#include "common/text/FormatShown.h"
#include "common/text/TextFormat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main/menu/MainMenuController.h"
#include "main/windows/WindowCallbacks.h"

#include <stdexcept>
#include <utility>

namespace ov::main {

WarningView::WarningView(Parts parts) : _parts(parts) {
    if (_parts.window == nullptr || _parts.title == nullptr || _parts.message == nullptr) {
        throw std::invalid_argument("WarningView: the window, the title and the message must be given");
    }
}

bool WarningView::IsHidden() const {
    return IsDestroyed() || !gameObject().ActiveInHierarchy();
}

void WarningView::Start() {
    if (_parts.actionButton != nullptr) {
        // The listener calls RunAction, which reads _onAction at the tap, so UpdateAction may come
        // before or after Start.
        ReplaceClickListeners(*_parts.actionButton, *this, [](WarningView& view) { view.RunAction(); });
    }
}

void WarningView::RunAction() {
    if (_onAction) {
        _onAction();
    }
}

std::string WarningView::Localized(const char* pattern, const std::string& key) const {
    if (_i18nService == nullptr) {
        throw std::logic_error("WarningView " + gameObject().Name() + " has no text source yet");
    }
    // With the pattern "warning.{0}.message" and the key "nogold" this looks up
    // "warning.nogold.message".
    return _i18nService->GetLocalizedTextByKey(common::Format(pattern, key));
}

void WarningView::UpdateMessage(const std::string& messageText) {
    _messageKey = messageText;
    // For "nogold" a plain warning takes "warning.general.title"; a subclass whose DefaultTitle is
    // empty takes "warning.nogold.title".
    _parts.title->SetText(Localized(TITLETXT, DefaultTitle().value_or(messageText)));
    _parts.message->SetText(Localized(MESSAGETXT, messageText));
    if (_parts.actionButton != nullptr) {
        if (auto* label = _parts.actionButton->gameObject().GetComponentInChildren<engine::Text>(true)) {
            label->SetText(Localized(BUTTONTXT, messageText));
        }
    }
}

void WarningView::UpdateMessageArgument(const std::string& argumentKey) {
    const std::string argument =
        _i18nService == nullptr ? argumentKey : _i18nService->GetLocalizedTextByKey(argumentKey);
    // Starts from the localized pattern, not from the text on show, so a second argument replaces
    // the first.
    _parts.message->SetText(common::FormatShown(Localized(MESSAGETXT, _messageKey), argument));
}

void WarningView::UpdateAction(common::Action<> newAction) {
    _onAction = std::move(newAction);
}

void WarningView::Show() {
    MainMenuController::CloseForWindow(gameObject().engine());
    if (!_animationHelper) {
        _animationHelper.emplace();
    }
    _animationHelper->Scale(_parts.window, TweenAnimationHelper::DEFAULT_WINDOW_FROM_SIZE, glm::vec3(1.0f),
                            TweenAnimationHelper::DEFAULT_ANIM_DURATION, _parts.overlay, false);
    gameObject().SetActive(true);
    _opening.Opened();
    _onShow.Invoke();
}

void WarningView::Hide() {
    // Closed first, so OnHide listeners see IsOpen as false although the object may still be
    // active for the rewind.
    _opening.Closed();
    HoldTapsAfterClosingTap(*this);
    if (!_animationHelper) {
        _animationHelper.emplace();
    }
    _animationHelper->PlayBackwards(_parts.window, DeactivateLater(*this));
    _onHide.Invoke();
}

} // namespace ov::main
