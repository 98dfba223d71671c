/*
 * Each LateUpdate moves the object towards its target's position plus the offset, then runs an
 * enabled CameraConfiner on the same object. SnapToTarget does the same without easing. The order
 * matters: confining before the move could leave the camera outside the box.
 */
#include "engine/render/CameraFollow.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/CameraConfiner.h"

#include <cmath>

namespace engine {

void CameraFollow::SetTarget(GameObject* target) {
    _target = target ? target->weak_from_this() : std::weak_ptr<GameObject>();
}

GameObject* CameraFollow::Target() const {
    auto target = _target.lock();
    return target && !target->IsDestroyed() ? target.get() : nullptr;
}

void CameraFollow::SnapToTarget() {
    if (GameObject* target = Target()) {
        transform().SetPosition(target->transform().Position() + offset);
    }
    Confine();
}

void CameraFollow::LateUpdate() {
    if (GameObject* target = Target()) {
        const glm::vec3 wanted = target->transform().Position() + offset;
        const glm::vec3 current = transform().Position();
        const double dt = gameObject().engine().time().UnscaledDeltaTime();
        // Each step leaves exp(-dt / damping) of the gap, so the easing does not depend on frame
        // rate. With damping 0.5, a 0.5 s step closes about 63%.
        const float follow = damping > 0.0f ? static_cast<float>(1.0 - std::exp(-dt / damping)) : 1.0f;
        transform().SetPosition(current + (wanted - current) * follow);
    }
    Confine();
}

void CameraFollow::Confine() {
    if (auto* confiner = gameObject().GetComponent<CameraConfiner>(); confiner && confiner->Enabled()) {
        confiner->Confine();
    }
}

} // namespace engine
