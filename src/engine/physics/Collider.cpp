/*
 * Ties a collider to the physics world: enabling registers it, while disabling, destroying or
 * deleting it takes it out. _physics is set only while the collider is registered, so property
 * changes outside that time just raise the version.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
    Unregister();
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (_isTrigger != isTrigger) {
        _isTrigger = isTrigger;
        MarkShapeChanged();
    }
}

Rigidbody* Collider::AttachedRigidbody() const {
    auto* body = gameObject().GetComponent<Rigidbody>();
    return body && body->Enabled() ? body : nullptr;
}

void Collider::OnEnable() {
    if (auto* physics = gameObject().engine().GetSystem<PhysicsSystem>()) {
        physics->AddCollider(*this);
        _physics = physics;
    }
}

void Collider::OnDisable() {
    Unregister();
}

void Collider::OnDestroy() {
    Unregister();
}

void Collider::MarkShapeChanged() {
    ++_shapeVersion;
    if (_physics) {
        _physics->MarkDirty(gameObject());
    }
}

void Collider::Unregister() {
    if (_physics) {
        PhysicsSystem* physics = _physics;
        // Cleared before the call, so a later Unregister from OnDestroy or the destructor finds
        // nothing to do.
        _physics = nullptr;
        physics->RemoveCollider(*this);
    }
}

} // namespace engine
