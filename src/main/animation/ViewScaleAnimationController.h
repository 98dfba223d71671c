#pragma once

#include "main/animation/ViewAnimationController.h"

#include <glm/glm.hpp>

namespace ov::main {

// Grows (or shrinks) the object from one scale to another.
class ViewScaleAnimationController : public ViewAnimationController {
public:
    glm::vec3 from{0.0f};
    glm::vec3 to{1.0f};
    bool animateOnStart = false;

    void Start() override;
    void AnimateView() override;
    // Back to the scale the object had before the latest run; its tweens stop.
    void ResetAnimation() override;

protected:
    glm::vec3 _scaleBackup{1.0f};
};

} // namespace ov::main
