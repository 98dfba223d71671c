#pragma once

#include "data/structure/OVFilter.h"
#include "data/structure/OVVector3.h"

namespace ov::businesslogic {

// The geometry berries are placed on (the bush view): a sphere enclosing it, the raycast filter of its
// foliage and the conversions between its local space and the world.
class IParentTransform {
public:
    virtual ~IParentTransform() = default;

    virtual data::OVVector3 Position() const = 0;
    // World point at the centre of the bounds.
    virtual data::OVVector3 Center() const = 0;
    // Half-diagonal of the bounds: a sphere of this radius around Center encloses the whole object.
    virtual float Radius() const = 0;
    virtual const data::OVFilter& Filter() const = 0;

    virtual data::OVVector3 TransformWorldToLocal(const data::OVVector3& point) const = 0;
    virtual data::OVVector3 TransformLocalToWorld(const data::OVVector3& point) const = 0;
    virtual data::OVVector3 TransformWorldToLocalDirection(const data::OVVector3& direction) const = 0;
    virtual data::OVVector3 TransformLocalToWorldDirection(const data::OVVector3& direction) const = 0;
};

} // namespace ov::businesslogic
