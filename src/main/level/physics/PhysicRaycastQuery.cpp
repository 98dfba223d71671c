/*
 * Adapts the placement service's ray query to the physics system: vectors are converted on the way
 * in, hits on the way out, in the order the physics system returns them.
 */
#include "main/level/physics/PhysicRaycastQuery.h"

#include "engine/physics/PhysicsSystem.h"
#include "main/level/view/OVVector3Extensions.h"

#include <cstdint>

namespace ov::main {

// The service shares ownership of the query, but the query holds only a reference to the physics
// system, which must outlive both.
std::shared_ptr<businesslogic::PhysicRaycastService>
PhysicRaycastQuery::CreateService(engine::PhysicsSystem& physics) {
    return std::make_shared<businesslogic::PhysicRaycastService>(
        std::make_shared<PhysicRaycastQuery>(physics));
}

std::vector<businesslogic::RaycastQueryHit> PhysicRaycastQuery::RaycastAll(const data::OVVector3& origin,
                                                                           const data::OVVector3& direction,
                                                                           float maxDistance, int layerMask,
                                                                           int maxHits) const {
    std::vector<businesslogic::RaycastQueryHit> result;
    // A zero direction (a candidate at the centre itself) has nowhere to go.
    const glm::vec3 engineDirection = ToEngineVector3(direction);
    // A hit limit of zero or less also gives an empty result, without asking the physics system.
    if (engineDirection == glm::vec3(0.0f) || maxHits <= 0) {
        return result;
    }
    // The cast keeps the mask's bits, so -1 becomes a mask with all 32 bits set.
    const auto hits = _physics.RaycastAll(ToEngineVector3(origin), engineDirection, maxDistance,
                                          static_cast<std::uint32_t>(layerMask), maxHits);
    result.reserve(hits.size());
    for (const engine::RaycastHit& hit : hits) {
        result.push_back({ToSystemVector3(hit.point), ToSystemVector3(hit.normal), hit.distance, hit.Tag()});
    }
    return result;
}

} // namespace ov::main
