#pragma once

#include "data/structure/OVVector3.h"

#include <string>
#include <vector>

namespace ov::businesslogic {

// One crossing of a ray with a collider, in world space.
struct RaycastQueryHit {
    data::OVVector3 point;
    data::OVVector3 normal;
    float distance = 0.0f;
    // The tag of the object that carries the collider.
    std::string tag;
};

// The physics world's ray query, implemented by the engine-bound side.
class IRaycastQuery {
public:
    virtual ~IRaycastQuery() = default;

    // Up to maxHits crossings of colliders on the layers of layerMask, in any order.
    virtual std::vector<RaycastQueryHit> RaycastAll(const data::OVVector3& origin,
                                                    const data::OVVector3& direction, float maxDistance,
                                                    int layerMask, int maxHits) const = 0;
};

} // namespace ov::businesslogic
