/*
 * Opens and closes a one-button card with a single tween: Show scales it in, Hide plays that tween
 * backwards and deactivates the object at its end. Between those two moments the object is still
 * active, so _opening, not the active flag, tells that the window is already closing.
 */
#include "main/windows/ModalWindowView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "main/menu/MainMenuController.h"
#include "main/windows/WindowCallbacks.h"

#include <stdexcept>
#include <utility>

namespace ov::main {

ModalWindowView::ModalWindowView(Parts parts) : _parts(parts) {
    if (_parts.window == nullptr) {
        throw std::invalid_argument("ModalWindowView: the window must be given");
    }
}

bool ModalWindowView::IsHidden() const {
    return IsDestroyed() || !gameObject().ActiveInHierarchy();
}

void ModalWindowView::Click() {
    if (_onClick) {
        _onClick();
    }
}

void ModalWindowView::Show() {
    MainMenuController::CloseForWindow(gameObject().engine());
    // Made on first use and kept, so that Hide rewinds the tween started here.
    if (!_animationHelper) {
        _animationHelper.emplace();
    }
    _animationHelper->Scale(_parts.window, TweenAnimationHelper::DEFAULT_WINDOW_FROM_SIZE, glm::vec3(1.0f),
                            TweenAnimationHelper::DEFAULT_ANIM_DURATION, _parts.overlay, false);
    gameObject().SetActive(true);
    _opening.Opened();
    _onShow.Invoke();
}

void ModalWindowView::Hide() {
    // Closed before OnHide is raised, so a listener that asks for the open windows no longer finds
    // this one.
    _opening.Closed();
    HoldTapsAfterClosingTap(*this);
    _onHide.Invoke();
    if (!_animationHelper) {
        _animationHelper.emplace();
    }
    _animationHelper->PlayBackwards(_parts.window, DeactivateLater(*this));
}

void ModalWindowView::UpdateView() {
    if (_parts.button == nullptr) {
        return;
    }
    // Replacing instead of adding keeps one tap at one Click, however often the card is refilled.
    ReplaceClickListeners(*_parts.button, *this, [](ModalWindowView& view) { view.Click(); });
}

} // namespace ov::main
