#pragma once

#include "businesslogic/positioning/IRaycastQuery.h"
#include "businesslogic/positioning/PhysicRaycastService.h"

#include <memory>
#include <vector>

namespace engine {
class PhysicsSystem;
}

namespace ov::main {

// The placement service's ray query on our physics world. Trigger colliders count as hits, as the
// engine's rays do by default; the foliage filter keeps the berries' own triggers out by layer.
class PhysicRaycastQuery : public businesslogic::IRaycastQuery {
public:
    explicit PhysicRaycastQuery(engine::PhysicsSystem& physics) : _physics(physics) {}

    // The level's PhysicRaycastService, probing this world.
    static std::shared_ptr<businesslogic::PhysicRaycastService> CreateService(engine::PhysicsSystem& physics);

    std::vector<businesslogic::RaycastQueryHit> RaycastAll(const data::OVVector3& origin,
                                                           const data::OVVector3& direction,
                                                           float maxDistance, int layerMask,
                                                           int maxHits) const override;

private:
    engine::PhysicsSystem& _physics;
};

} // namespace ov::main
