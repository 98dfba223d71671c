#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere; a non-uniform scale scales the radius by its largest component.
class SphereCollider : public Collider {
public:
    glm::vec3 Center() const { return _center; }
    void SetCenter(const glm::vec3& center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    Bounds WorldBounds() const override;

private:
    BuiltShape BuildShape(const glm::vec3& lossyScale) const override;
    glm::vec3 LocalCenter() const override { return _center; }

    glm::vec3 _center{0.0f};
    float _radius = 0.5f;
};

} // namespace engine
