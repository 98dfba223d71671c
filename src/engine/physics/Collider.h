#pragma once

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

class PhysicsSystem;
class Rigidbody;
struct BuiltShape;

// A collision shape on a GameObject; its layer and tag are the object's. It is in the physics world while
// enabled and active, so the PhysicsSystem must be added to the engine before colliders are created.
// Without a Rigidbody it is static and follows its Transform; with one it moves with the body.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);

    // The enabled Rigidbody of the same object, if any.
    Rigidbody* AttachedRigidbody() const;
    // Axis-aligned box around the collider in world space, at its Transform's current pose.
    virtual Bounds WorldBounds() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Call when a property that shapes the collider changes, so the world rebuilds it.
    void MarkShapeChanged();
    // Changes whenever the shape must be rebuilt; polled before each step and query.
    virtual std::uint64_t ShapeVersion() const { return _shapeVersion; }

private:
    friend class PhysicsSystem;

    // The shape at the given world scale, centred on the collider's own centre.
    virtual BuiltShape BuildShape(const glm::vec3& lossyScale) const = 0;
    // The shape's centre in the object's local space.
    virtual glm::vec3 LocalCenter() const { return glm::vec3(0.0f); }
    // Triangle meshes cannot move with a dynamic body.
    virtual bool CanMoveWithBody() const { return true; }
    // Whether ShapeVersion can change with no MarkShapeChanged (a shape read from another component).
    virtual bool ShapeChangesUnannounced() const { return false; }

    void Unregister();

    PhysicsSystem* _physics = nullptr;
    bool _isTrigger = false;
    std::uint64_t _shapeVersion = 0;
};

} // namespace engine
