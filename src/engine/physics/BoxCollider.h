#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of the given size around its centre, both in the object's local space.
class BoxCollider : public Collider {
public:
    glm::vec3 Center() const { return _center; }
    void SetCenter(const glm::vec3& center);
    glm::vec3 Size() const { return _size; }
    void SetSize(const glm::vec3& size);

    Bounds WorldBounds() const override;

private:
    BuiltShape BuildShape(const glm::vec3& lossyScale) const override;
    glm::vec3 LocalCenter() const override { return _center; }

    glm::vec3 _center{0.0f};
    glm::vec3 _size{1.0f};
};

} // namespace engine
