#pragma once

#include "main/animation/DelayedStart.h"
#include "main/animation/ViewMaterialAnimationController.h"

namespace ov::main {

// Tints from the current colour to `to`'s colour (the original colour without one) so that the tween ends
// Delay seconds after AnimateView, as the delayed scale does.
class ViewDelayMaterialAnimationController : public DelayedViewAnimation<ViewMaterialAnimationController> {
public:
    void AnimateView() override;
};

} // namespace ov::main
