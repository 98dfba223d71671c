/*
 * Saves the present scale for ResetAnimation, then tweens from it: Delay 1 with duration 2 starts
 * at once for 1 second.
 */
#include "main/animation/ViewDelayScaleAnimationController.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace ov::main {

void ViewDelayScaleAnimationController::AnimateView() {
    _scaleBackup = transform().LocalScale();
    const DelayedStart start = TweenTiming();
    engine::Tweens::Scale(transform(), to, start.runFor)->SetDelay(start.startAfter);
}

} // namespace ov::main
