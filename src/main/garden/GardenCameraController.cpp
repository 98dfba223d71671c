/*
 * Turns finger drags into movement of the follow target. Each LateUpdate picks one finger,
 * MoveWithFinger makes an offset from it, and ValidatePosition limits the result before it is
 * applied.
 */
#include "main/garden/GardenCameraController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraConfiner.h"

#include <algorithm>
#include <vector>

namespace ov::main {

namespace {

constexpr float NORMALIZE_EPSILON = 1e-5f;

} // namespace

void GardenCameraController::OnEnable() {
    // Looked up only here, so after virtualCamera is changed the component has to be enabled
    // again.
    _cameraConfiner = virtualCamera == nullptr
                          ? nullptr
                          : virtualCamera->gameObject().GetComponent<engine::CameraConfiner>();
}

void GardenCameraController::LateUpdate() {
    auto* input = gameObject().engine().GetSystem<engine::InputSystem>();
    if (input == nullptr || virtualCamera == nullptr || followTarget == nullptr) {
        return;
    }
    // Fingers that started over the bottom bar or the card do not pan; one lifted this frame still does.
    const engine::FingerTracker& tracker = input->Fingers();
    std::vector<engine::Finger> fingers = tracker.GetFingers(true);
    for (const engine::Finger& released : tracker.ReleasedThisFrame()) {
        if (!released.startedOverGui) {
            fingers.push_back(released);
        }
    }
    if (!fingers.empty()) {
        // Only one finger pans; held fingers come before released ones in the list.
        MoveWithFinger(fingers.front());
    }
}

void GardenCameraController::MoveWithFinger(const engine::Finger& finger) {
    const float distance = virtualCamera->nearClipPlane;
    const glm::vec3 p = finger.GetWorldPosition(distance, *virtualCamera);
    const glm::vec3 q = virtualCamera->ScreenToWorldPoint(finger.lastScreenPosition, distance);
    glm::vec3 d = q - p;
    if (glm::dot(d, d) <= 0.0f) {
        return;
    }
    const float length = glm::length(d);
    d = length > NORMALIZE_EPSILON ? d / length : glm::vec3(0.0f);
    const auto deltaTime = static_cast<float>(gameObject().engine().time().DeltaTime());
    // The world points give only the direction; the speed comes from the smoothed screen movement.
    // A delta of 25 pixels at a frame time of 0.02 moves the target 0.5 units.
    const glm::vec3 offset = d * glm::length(finger.smoothScreenDelta) * deltaTime;
    engine::Transform& target = followTarget->transform();
    target.SetPosition(ValidatePosition(target.Position(), offset));
}

glm::vec3 GardenCameraController::ValidatePosition(const glm::vec3& old, const glm::vec3& offset) const {
    float x = old.x + offset.x;
    float z = old.z + offset.z;
    if (_cameraConfiner != nullptr && _cameraConfiner->CameraWasDisplaced()) {
        const glm::vec3 c = _cameraConfiner->ClosestPoint({x, old.y + offset.y, z});
        // Going from 4 to 6 with the closest allowed point at 5 gives 5. A target already at 5.5
        // stays there instead of jumping back, and a move inwards to 4.5 passes unchanged, since
        // the closest point is then 4.5 itself.
        x = std::clamp(old.x, std::min(c.x, x), std::max(c.x, x));
        z = std::clamp(old.z, std::min(c.z, z), std::max(c.z, z));
    }
    return {x, 0.0f, z};
}

} // namespace ov::main
