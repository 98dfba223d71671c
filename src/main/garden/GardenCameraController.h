#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine {
class Camera;
class CameraConfiner;
class GameObject;
struct Finger;
} // namespace engine

namespace ov::main {

// Pans the garden camera: a drag moves the camera's follow target against the finger, so the ground
// follows it; the target stays at height 0 and stops at the bounds of the camera's confiner.
class GardenCameraController : public engine::Component {
public:
    // The camera that follows the target (its near clip is where fingers are projected).
    engine::Camera* virtualCamera = nullptr;
    engine::GameObject* followTarget = nullptr;

    // Takes the confiner from the camera's object.
    void OnEnable() override;
    void LateUpdate() override;

    // The target's next position: moved by offset, held at the confiner's bounds once the camera met them.
    glm::vec3 ValidatePosition(const glm::vec3& old, const glm::vec3& offset) const;

private:
    void MoveWithFinger(const engine::Finger& finger);

    engine::CameraConfiner* _cameraConfiner = nullptr;
};

} // namespace ov::main
