/*
 * Recomputes the camera's field of view each frame, so a changed aspect takes effect by itself.
 */
#include "main/garden/GardenCameraFit.h"

#include "engine/render/Camera.h"

#include <glm/glm.hpp>

#include <cmath>

namespace ov::main {

float GardenCameraFit::FieldOfViewFor(float authoredFieldOfView, float aspect) {
    // The negated test also catches NaN.
    if (!(aspect > 0.0f) || aspect >= REFERENCE_ASPECT) {
        return authoredFieldOfView;
    }
    // Width follows tangent times aspect: 60 degrees at 9:20 opens to about 71.6.
    const float halfTan = std::tan(glm::radians(authoredFieldOfView) * 0.5f) * REFERENCE_ASPECT / aspect;
    return glm::degrees(2.0f * std::atan(halfTan));
}

void GardenCameraFit::LateUpdate() {
    if (camera != nullptr) {
        camera->fieldOfView = FieldOfViewFor(authoredFieldOfView, camera->Aspect());
    }
}

} // namespace ov::main
