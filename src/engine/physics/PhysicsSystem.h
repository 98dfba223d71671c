#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// The physics world on Bullet: colliders and bodies of the enabled components, one simulation step per
// fixed step, raycasts and trigger contacts. Colliders and bodies join when enabled, so add this system
// to the engine before creating them.
class PhysicsSystem : public IEngineSystem {
public:
    static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;
    // Rays asked to be unlimited stop here; far beyond any scene of the game.
    static constexpr float MAX_RAY_DISTANCE = 10000.0f;
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();
    // Bullet's pools of contact manifolds and of collision algorithms, sized for our scenes (a few hundred
    // bodies, few of them touching): its default of 4,096 each costs 4.4 MB at start. Past this many,
    // Bullet allocates more from the heap, so a larger scene still works.
    static constexpr int POOLED_CONTACTS = 256;

    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    void FixedStep(Engine& engine, double fixedDeltaSeconds) override;
    void OnObjectDestroyed(Engine& engine, GameObject& object) override;
    void Shutdown(Engine& engine) override;

    // Syncs the world from the Transforms, simulates, writes dynamic poses back and raises trigger enters.
    void Step(double seconds);

    // Every collider on the layers of layerMask that the ray crosses, nearest first, at most maxHits.
    // Triggers are hit unless asked otherwise, as in mainstream engines.
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance = INFINITE_DISTANCE,
                                       std::uint32_t layerMask = ALL_LAYERS, int maxHits = 16,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::COLLIDE);
    // The nearest hit, if any.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = INFINITE_DISTANCE,
                                      std::uint32_t layerMask = ALL_LAYERS,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::COLLIDE);

    glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& gravity);

private:
    friend class Collider;
    friend class Rigidbody;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddRigidbody(Rigidbody& body);
    void RemoveRigidbody(Rigidbody& body);
    void MarkDirty(GameObject& object);

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
