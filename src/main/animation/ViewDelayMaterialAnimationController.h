#pragma once

#include "data/entity/IHaveDelay.h"
#include "main/animation/ViewMaterialAnimationController.h"

namespace ov::main {

// Tints from the current colour to `to`'s colour (the original colour without one) so that the tween ends
// Delay seconds after AnimateView, as the delayed scale does.
class ViewDelayMaterialAnimationController : public ViewMaterialAnimationController, public data::IHaveDelay {
public:
    void SetDelay(float delay) override { _delay = delay; }
    float Delay() const override { return _delay; }

    void AnimateView() override;

private:
    float _delay = 0.0f;
};

} // namespace ov::main
