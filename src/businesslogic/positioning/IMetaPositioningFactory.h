#pragma once

#include "businesslogic/positioning/IPositioningFactory.h"
#include "data/structure/OVVector3.h"

#include <vector>

namespace ov::businesslogic {

// The garden's fixed, numbered slots.
class IMetaPositioningFactory : public virtual IPositioningFactory {
public:
    // Marks the slots of these identifiers used; unknown identifiers and used slots are skipped.
    virtual void UpdateValidPositions(const std::vector<int>& usedPositionIDs) = 0;
    // The identifier of the first slot at this position, or -1.
    virtual int GetIDByPosition(const data::OVVector3& position) const = 0;
    // The slot's position, or (0, 0, 0) for an unknown identifier.
    virtual data::OVVector3 GetPositionByID(int positionID) const = 0;
    // Gives a slot that was handed out but not planted back to the front of the free list, so the next
    // request takes it again; a free or unknown slot is ignored.
    virtual void ReturnPosition(int positionID) = 0;
};

} // namespace ov::businesslogic
