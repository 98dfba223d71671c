#pragma once

#include "data/entity/IHavePosition.h"
#include "data/structure/OVVector3.h"
#include "main/tutorial/TutorialStepView.h"

#include <optional>

namespace engine {
class RectTransform;
}

namespace ov::main {

// A hand that points at a point of the scene and follows it on screen as the camera moves. Hiding does
// nothing: the hand stays until its object is deactivated or destroyed with the scene.
class PointerHandView : public TutorialStepView, public virtual data::IHavePosition {
public:
    // The hand's picture; its pivot is the fingertip.
    engine::RectTransform* handTransform = nullptr;

    const char* Kind() const override { return "hand"; }

    std::optional<data::OVVector3> Position() const override { return std::nullopt; }
    void UpdatePosition(float x, float y, float z) override;
    void Hide() override {}

    // The world point the hand points at.
    const data::OVVector3& Target() const { return _target; }

    void LateUpdate() override;

private:
    data::OVVector3 _target;
    double _seconds = 0.0;
};

} // namespace ov::main
