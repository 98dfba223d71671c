#include "main/animation/ViewDelayMaterialAnimationController.h"

#include "main/animation/DelayedStart.h"

namespace ov::main {

void ViewDelayMaterialAnimationController::AnimateView() {
    Init();
    if (MaterialInUse() == nullptr) {
        return;
    }
    const DelayedStart start = DelayedStart::For(_delay, duration);
    TweenColor(to.has_value() ? to->color : _backup, start.runFor, start.startAfter);
}

} // namespace ov::main
