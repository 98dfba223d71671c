/*
 * Gives a sphere's world bounds and its Bullet shape from a local centre and radius. Both scale
 * the radius by the same rule, so the bounds and the simulated sphere agree. Setters report a
 * shape change after storing the value.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BuiltShape.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
float LargestComponent(const glm::vec3& v) {
    // Absolute values keep a mirrored scale from giving a negative radius: (1, -3, 2) gives 3, so
    // radius 0.5 becomes 1.5.
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}
} // namespace

void SphereCollider::SetCenter(const glm::vec3& center) {
    _center = center;
    MarkShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    // Written as a negation so that NaN is rejected too.
    if (!(radius >= 0.0f) || !std::isfinite(radius)) {
        throw std::invalid_argument("SphereCollider radius must be a finite value of at least 0");
    }
    _radius = radius;
    MarkShapeChanged();
}

Bounds SphereCollider::WorldBounds() const {
    const Transform& t = transform();
    glm::vec3 center = t.TransformPoint(_center);
    float radius = _radius * LargestComponent(t.LossyScale());
    Bounds bounds;
    bounds.Encapsulate(center - glm::vec3(radius));
    bounds.Encapsulate(center + glm::vec3(radius));
    return bounds;
}

BuiltShape SphereCollider::BuildShape(const glm::vec3& lossyScale) const {
    BuiltShape built;
    built.shape = std::make_unique<btSphereShape>(_radius * LargestComponent(lossyScale));
    return built;
}

} // namespace engine
