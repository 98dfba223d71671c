#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {

class GameObject;
class Transform;

// Moves its object (a camera) after a follow target each frame, in LateUpdate: to the target's position plus
// a world-space offset, at once or eased over `damping` seconds of real time, then lets a CameraConfiner on
// the same object keep it inside its bounds. Moving the target pans the camera.
class CameraFollow : public Component {
public:
    glm::vec3 offset{0.0f};
    // Seconds in which about two thirds of the gap closes; 0 follows at once.
    float damping = 0.0f;

    // Held weakly; without a target the camera stays where it is (its confiner still runs).
    void SetTarget(GameObject* target);
    GameObject* Target() const;

    // Puts the camera at the target at once, as on the first frame of a scene.
    void SnapToTarget();

    void LateUpdate() override;

private:
    void Confine();

    std::weak_ptr<GameObject> _target;
};

} // namespace engine
