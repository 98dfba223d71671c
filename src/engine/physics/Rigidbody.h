#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

class btRigidBody;

namespace engine {

class PhysicsSystem;

// Makes its object's colliders one moving body. Kinematic bodies follow their Transform; dynamic ones are
// moved by the simulation and write their pose back to the Transform after each step. Switching between
// the two at run time is allowed (a berry hangs kinematic on the bush and drops when released).
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    float Mass() const { return _mass; }
    // Greater than 0.
    void SetMass(float mass);

    // World-space linear velocity of a dynamic body; a kinematic body reports what was last set.
    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;

    void Changed();
    void Unregister();

    PhysicsSystem* _physics = nullptr;
    btRigidBody* _body = nullptr;
    bool _isKinematic = false;
    bool _useGravity = true;
    float _mass = 1.0f;
    glm::vec3 _velocity{0.0f};
};

} // namespace engine
