/*
 * Clamps the object's position into a box that may live in another object's local space. Confine
 * asks ClosestPoint for the nearest allowed position, moves the transform there and stores the
 * shift for callers to read. LateUpdate does this itself only when no active CameraFollow shares
 * the object, since that one calls Confine after its own move.
 */
#include "engine/render/CameraConfiner.h"

#include "engine/core/GameObject.h"
#include "engine/render/CameraFollow.h"

#include <glm/geometric.hpp>

namespace engine {

void CameraConfiner::SetBoundingBox(const glm::vec3& center, const glm::vec3& size, GameObject* space) {
    _hasBox = true;
    _center = center;
    // Negative sizes are made positive, as the clamp in ClosestPoint needs its lower corner at or
    // below its upper one.
    _size = glm::abs(size);
    // Kept apart from the weak pointer so that an expired space object is not mistaken for a
    // world-space box.
    _hasSpace = space != nullptr;
    _space = space ? space->weak_from_this() : std::weak_ptr<GameObject>();
}

void CameraConfiner::ClearBoundingBox() {
    _hasBox = false;
    _hasSpace = false;
    _space.reset();
}

const Transform* CameraConfiner::Space() const {
    if (!_hasSpace) {
        return nullptr;
    }
    auto space = _space.lock();
    return space && !space->IsDestroyed() ? &space->transform() : nullptr;
}

bool CameraConfiner::HasBoundingBox() const {
    return _hasBox && (!_hasSpace || Space() != nullptr);
}

glm::vec3 CameraConfiner::ClosestPoint(const glm::vec3& point) const {
    if (!HasBoundingBox()) {
        return point;
    }
    const Transform* space = Space();
    const glm::vec3 local = space ? space->InverseTransformPoint(point) : point;
    const glm::vec3 half = _size * 0.5f;
    const glm::vec3 inside = glm::clamp(local, _center - half, _center + half);
    if (inside == local) {
        // Exactly the point, without a round trip through the matrices.
        return point;
    }
    return space ? space->TransformPoint(inside) : inside;
}

void CameraConfiner::Confine() {
    Transform& t = transform();
    const glm::vec3 position = t.Position();
    const glm::vec3 confined = ClosestPoint(position);
    _displacement = confined - position;
    // Squared lengths are compared, which avoids a square root. A smaller shift leaves the
    // transform alone and is stored as zero.
    _displaced = glm::dot(_displacement, _displacement) > DISPLACEMENT_EPSILON * DISPLACEMENT_EPSILON;
    if (_displaced) {
        t.SetPosition(confined);
    } else {
        _displacement = glm::vec3(0.0f);
    }
}

void CameraConfiner::LateUpdate() {
    auto* follow = gameObject().GetComponent<CameraFollow>();
    if (follow == nullptr || !follow->IsActiveAndEnabled()) {
        Confine();
    }
}

} // namespace engine
