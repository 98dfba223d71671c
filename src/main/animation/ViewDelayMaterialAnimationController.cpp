/*
 * Runs the inherited colour tween with delayed timing: Delay 5 and duration 2 start it after 3
 * seconds.
 */
#include "main/animation/ViewDelayMaterialAnimationController.h"

namespace ov::main {

void ViewDelayMaterialAnimationController::AnimateView() {
    Init();
    if (MaterialInUse() == nullptr) {
        return;
    }
    const DelayedStart start = TweenTiming();
    TweenColor(to.has_value() ? to->color : _backup, start.runFor, start.startAfter);
}

} // namespace ov::main
