#pragma once

#include "engine/core/Component.h"

namespace engine {
class Camera;
} // namespace engine

namespace ov::main {

// Keeps the garden as wide on a tall screen (20:9) as on the 9:16 one it is laid out for: narrower than
// that, the camera's vertical field of view opens until the authored width is in view again, so the beds at
// the sides stay whole. Wider screens keep the authored field of view.
class GardenCameraFit : public engine::Component {
public:
    static constexpr float REFERENCE_ASPECT = 9.0f / 16.0f;

    engine::Camera* camera = nullptr;
    // Vertical, degrees, at the reference aspect.
    float authoredFieldOfView = 60.0f;

    // The vertical field of view that shows the authored width at this aspect.
    static float FieldOfViewFor(float authoredFieldOfView, float aspect);

    void LateUpdate() override;
};

} // namespace ov::main
