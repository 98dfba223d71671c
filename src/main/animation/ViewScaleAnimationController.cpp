/*
 * Tweens the object's scale and can undo it. AnimateView saves the scale before jumping to `from`;
 * ResetAnimation kills the tweens first, so none overwrites the restored value.
 */
#include "main/animation/ViewScaleAnimationController.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace ov::main {

void ViewScaleAnimationController::Start() {
    if (animateOnStart) {
        AnimateView();
    }
}

void ViewScaleAnimationController::AnimateView() {
    _scaleBackup = transform().LocalScale();
    transform().SetLocalScale(from);
    engine::Tweens::Scale(transform(), to, duration);
}

void ViewScaleAnimationController::ResetAnimation() {
    engine::Tweens::Kill(&transform());
    transform().SetLocalScale(_scaleBackup);
}

} // namespace ov::main
