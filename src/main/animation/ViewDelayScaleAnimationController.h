#pragma once

#include "data/entity/IHaveDelay.h"
#include "main/animation/ViewScaleAnimationController.h"

namespace ov::main {

// Scales from where the object is to `to` so that the tween ends Delay seconds after AnimateView: a berry
// state's object grows to its end size exactly when the state's time is up. A Delay shorter than the
// duration starts at once and runs for the Delay only, so the end still falls on time.
class ViewDelayScaleAnimationController : public ViewScaleAnimationController, public data::IHaveDelay {
public:
    void SetDelay(float delay) override { _delay = delay; }
    float Delay() const override { return _delay; }

    void AnimateView() override;

private:
    float _delay = 0.0f;
};

} // namespace ov::main
