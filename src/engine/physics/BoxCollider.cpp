/*
 * Turns a local centre and size into a world-space bounding box or a Bullet box. Both setters end
 * in MarkShapeChanged, which has the physics world discard the shape it built from the old values.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BuiltShape.h"
#include "engine/physics/ColliderBounds.h"

#include <cmath>
#include <stdexcept>

namespace engine {

void BoxCollider::SetCenter(const glm::vec3& center) {
    _center = center;
    MarkShapeChanged();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || !std::isfinite(size.z)) {
        throw std::invalid_argument("BoxCollider size must be finite");
    }
    _size = glm::abs(size);
    MarkShapeChanged();
}

Bounds BoxCollider::WorldBounds() const {
    Bounds local;
    local.Encapsulate(_center - _size * 0.5f);
    local.Encapsulate(_center + _size * 0.5f);
    return TransformBounds(transform(), local);
}

BuiltShape BoxCollider::BuildShape(const glm::vec3& lossyScale) const {
    // btBoxShape takes half extents, and abs keeps them positive under a mirrored scale: size 2 at
    // scale -3 gives 3.
    glm::vec3 half = glm::abs(_size * lossyScale) * 0.5f;
    BuiltShape built;
    built.shape = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    return built;
}

} // namespace engine
