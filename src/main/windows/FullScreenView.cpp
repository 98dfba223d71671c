/*
 * Opens and closes a window that covers the scene. Show closes the main menu, resets the position
 * left by the last slide-out, and starts the growth before activating the object; Hide starts a
 * slide that deactivates it later. Both update _opening before raising their event, so listeners
 * see the new state.
 */
#include "main/windows/FullScreenView.h"

#include "common/log/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "main/audio/AudioController.h"
#include "main/menu/MainMenuController.h"
#include "main/windows/WindowCallbacks.h"

namespace ov::main {

TweenAnimationHelper& FullScreenView::AnimationHelper() {
    if (!_animationHelper) {
        _animationHelper.emplace();
    }
    return *_animationHelper;
}

void FullScreenView::Show() {
    MainMenuController::CloseForWindow(gameObject().engine());
    TweenAnimationHelper& helper = AnimationHelper();
    helper.ResetPosition(&transform());
    helper.Scale(&transform(), TweenAnimationHelper::DEFAULT_WINDOW_FROM_SIZE, glm::vec3(1.0f),
                 TweenAnimationHelper::DEFAULT_ANIM_DURATION, nullptr, false);
    gameObject().SetActive(true);
    _opening.Opened();
    _onShow.Invoke();
}

void FullScreenView::Hide() {
    // Marked closed at once, because the object stays active during the slide and IsHidden alone
    // would still call the window open.
    _opening.Closed();
    HoldTapsAfterClosingTap(*this);
    AnimationHelper().SlideRight(&transform(), TweenAnimationHelper::DEFAULT_ANIM_DURATION,
                                 DeactivateLater(*this), true);
    PlayOnCloseSound();
    _onHide.Invoke();
}

bool FullScreenView::IsHidden() const {
    // The destroyed check comes first so that a destroyed view is not asked for its object.
    return IsDestroyed() || !gameObject().ActiveInHierarchy();
}

void FullScreenView::PlayOnCloseSound() {
    if (closeSound == nullptr) {
        return;
    }
    if (_audioService != nullptr) {
        _audioService->PlaySound(closeSound, {}, false);
        return;
    }
    AudioController* controller = gameObject().engine().FindObjectOfType<AudioController>(true);
    if (controller == nullptr) {
        common::Log::warning("Can't locate AudioService in " + gameObject().Name());
        return;
    }
    // Each close that waits asks on its own, so two closes before the service arrives play twice.
    controller->GetAudioServiceAsync(AudioController::ServiceReady::From(
        *this, [this](const std::shared_ptr<audio::IAudioService>& service) {
            // Nothing is kept on a null answer, so the next close asks again.
            if (service == nullptr) {
                return;
            }
            _audioService = service;
            _audioService->PlaySound(closeSound, {}, false);
        }));
}

} // namespace ov::main
