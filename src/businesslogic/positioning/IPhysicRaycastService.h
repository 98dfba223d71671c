#pragma once

#include "businesslogic/positioning/IParentTransform.h"
#include "common/locator/IService.h"
#include "data/structure/OVVector3.h"

namespace ov::businesslogic {

// Validates berry candidates against the physics world (the IParentalPositioningFactory::Validation shape).
class IPhysicRaycastService : public common::IService {
public:
    // Casts from point towards parent.Center and accepts the nearest hit only if its collider carries
    // parent.Filter().tag: returns the hit point (local to the parent when localSpace) and writes its surface
    // normal to direction; otherwise returns (0, 0, 0) with direction (0, 0, 0).
    virtual data::OVVector3 GetRaycastHit(const data::OVVector3& point, const IParentTransform& parent,
                                          bool localSpace, data::OVVector3& direction) = 0;
};

} // namespace ov::businesslogic
