/*
 * Forwards static ray queries to the current engine's PhysicsSystem, so gameplay code needs no
 * reference to it. Nothing is kept between calls.
 */
#pragma once

#include "engine/physics/PhysicsSystem.h"

namespace engine {

// Queries on the current engine's PhysicsSystem; throws when the engine has none.
class Physics {
public:
    static PhysicsSystem& World();

    // Hits come nearest first; when more than maxHits are found, the farthest are dropped.
    // Triggers count as hits unless the caller says otherwise.
    static std::vector<RaycastHit>
    RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
               float maxDistance = PhysicsSystem::INFINITE_DISTANCE,
               std::uint32_t layerMask = PhysicsSystem::ALL_LAYERS, int maxHits = 16,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::COLLIDE) {
        return World().RaycastAll(origin, direction, maxDistance, layerMask, maxHits, triggers);
    }
    // Gives the nearest hit, or nullopt when nothing is hit.
    static std::optional<RaycastHit>
    Raycast(const glm::vec3& origin, const glm::vec3& direction,
            float maxDistance = PhysicsSystem::INFINITE_DISTANCE,
            std::uint32_t layerMask = PhysicsSystem::ALL_LAYERS,
            QueryTriggerInteraction triggers = QueryTriggerInteraction::COLLIDE) {
        return World().Raycast(origin, direction, maxDistance, layerMask, triggers);
    }
};

} // namespace engine
