#include "main/animation/ViewDelayScaleAnimationController.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "main/animation/DelayedStart.h"

namespace ov::main {

void ViewDelayScaleAnimationController::AnimateView() {
    _scaleBackup = transform().LocalScale();
    const DelayedStart start = DelayedStart::For(_delay, duration);
    engine::Tweens::Scale(transform(), to, start.runFor)->SetDelay(start.startAfter);
}

} // namespace ov::main
