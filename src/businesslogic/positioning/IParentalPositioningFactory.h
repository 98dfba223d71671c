#pragma once

#include "businesslogic/positioning/IParentTransform.h"
#include "businesslogic/positioning/IPositioningFactory.h"
#include "data/structure/OVVector3.h"

#include <functional>

namespace ov::businesslogic {

// Positions on a parent object, found by probing candidates spread over a sphere that encloses it.
class IParentalPositioningFactory : public virtual IPositioningFactory {
public:
    // Candidate i of n as a unit vector, e.g. util::MathUtil::GetFibonacciPoint<data::OVVector3>.
    using Formula = std::function<data::OVVector3(int increment, int totalAmount)>;
    // Checks a world-space candidate: the position found for it (local to the parent when isLocal) with the
    // surface normal written to direction, or (0, 0, 0) for a rejected candidate.
    using Validation =
        std::function<data::OVVector3(const data::OVVector3& point, const IParentTransform& parent,
                                      bool isLocal, data::OVVector3& direction)>;

    // Forgets every position, free or used, and rebuilds the pool from the candidates in order.
    virtual void RecalculateInitialPositions(const IParentTransform& parent, const Formula& formulaFactory,
                                             const Validation& validatorFactory) = 0;
};

} // namespace ov::businesslogic
