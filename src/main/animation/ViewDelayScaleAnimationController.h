#pragma once

#include "main/animation/DelayedStart.h"
#include "main/animation/ViewScaleAnimationController.h"

namespace ov::main {

// Scales from where the object is to `to` so that the tween ends Delay seconds after AnimateView: a berry
// state's object grows to its end size exactly when the state's time is up. A Delay shorter than the
// duration starts at once and runs for the Delay only, so the end still falls on time.
class ViewDelayScaleAnimationController : public DelayedViewAnimation<ViewScaleAnimationController> {
public:
    void AnimateView() override;
};

} // namespace ov::main
