#pragma once

#include "engine/core/Component.h"

namespace ov::main {

// Base of the small animations a view runs when one of its objects is switched on or off.
class ViewAnimationController : public engine::Component {
public:
    // Seconds.
    float duration = 0.0f;

    virtual void AnimateView() {}
    virtual void ResetAnimation() {}

protected:
    virtual void Init() {}
};

} // namespace ov::main
