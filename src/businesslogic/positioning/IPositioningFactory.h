#pragma once

#include "common/locator/ILocatable.h"
#include "data/structure/OVVector3.h"

#include <optional>
#include <vector>

namespace ov::businesslogic {

// A pool of places: free positions are handed out one at a time and taken back when their holder leaves.
// Positions are equal when all three components are exactly equal.
class IPositioningFactory : public virtual common::ILocatable {
public:
    // The free positions in the order they became free.
    virtual const std::vector<data::OVVector3>& ValidPositions() const = 0;
    // A free position, now marked used; none when nothing is free.
    virtual std::optional<data::OVVector3> GetPosition() = 0;
    virtual bool IsAnyPositionAvailable() const = 0;
    // Gives a used position back to the end of the free list; anything not in use is ignored.
    virtual void ReleasePosition(std::optional<data::OVVector3> position) = 0;
    // The direction stored for a position (a surface normal), or (0, 0, 0).
    virtual data::OVVector3 GetDirection(const data::OVVector3& position) const = 0;
};

} // namespace ov::businesslogic
