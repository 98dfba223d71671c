/*
 * Holds a body's settings and keeps them in step with the physics system it joins on enable.
 * Setters store the value first, then mark the object dirty if it is registered, so values set
 * earlier are simply kept. Velocity goes straight to the Bullet body when that body is dynamic.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSystem.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <stdexcept>

namespace engine {

Rigidbody::~Rigidbody() {
    Unregister();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (_isKinematic != isKinematic) {
        _isKinematic = isKinematic;
        Changed();
    }
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (_useGravity != useGravity) {
        _useGravity = useGravity;
        Changed();
    }
}

void Rigidbody::SetMass(float mass) {
    // The negated test also rejects NaN, which fails every comparison.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        throw std::invalid_argument("Rigidbody mass must be a finite value greater than 0");
    }
    _mass = mass;
    Changed();
}

glm::vec3 Rigidbody::Velocity() const {
    if (_body && !_isKinematic) {
        const btVector3& v = _body->getLinearVelocity();
        return {v.x(), v.y(), v.z()};
    }
    return _velocity;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    _velocity = velocity;
    if (_body && !_isKinematic) {
        _body->setLinearVelocity(btVector3(velocity.x, velocity.y, velocity.z));
        // Bullet lets resting bodies sleep; without waking it, a sleeping body would ignore the
        // new velocity.
        _body->activate(true);
    }
}

void Rigidbody::OnEnable() {
    if (auto* physics = gameObject().engine().GetSystem<PhysicsSystem>()) {
        physics->AddRigidbody(*this);
        _physics = physics;
    }
}

void Rigidbody::OnDisable() {
    Unregister();
}

void Rigidbody::OnDestroy() {
    Unregister();
}

void Rigidbody::Changed() {
    if (_physics) {
        _physics->MarkDirty(gameObject());
    }
}

void Rigidbody::Unregister() {
    if (_physics) {
        PhysicsSystem* physics = _physics;
        // Cleared first, so disable, destroy and the destructor can each call this and only the
        // first one removes the body.
        _physics = nullptr;
        physics->RemoveRigidbody(*this);
    }
}

} // namespace engine
