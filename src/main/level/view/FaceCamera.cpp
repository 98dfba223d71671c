/*
 * Each frame's rotation is rebuilt from world +y, not added to the current one, so a rotation set
 * on the object elsewhere is overwritten.
 */
#include "main/level/view/FaceCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include <glm/gtx/quaternion.hpp>

namespace ov::main {

void FaceCamera::LateUpdate() {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    const glm::vec3 toward = camera->transform().Position() - transform().Position();
    // At zero distance normalize would yield NaN, so the last rotation stays.
    if (glm::length(toward) <= 0.0f) {
        return;
    }
    transform().SetRotation(glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), glm::normalize(toward)));
}

} // namespace ov::main
