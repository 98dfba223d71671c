#pragma once

#include "businesslogic/positioning/IMetaPositioningFactory.h"
#include "businesslogic/positioning/PositioningFactory.h"
#include "data/structure/OVVector3.h"
#include "data/structure/OrderedMap.h"

#include <vector>

namespace ov::businesslogic {

// The garden's slots: the lowest free slot in table order goes out first, released slots after the others.
class MetaPositioningFactory : public PositioningFactory, public IMetaPositioningFactory {
public:
    // All slots start free, in the table's order.
    explicit MetaPositioningFactory(data::OrderedMap<int, data::OVVector3> position2ID);

    void UpdateValidPositions(const std::vector<int>& usedPositionIDs) override;
    int GetIDByPosition(const data::OVVector3& position) const override;
    data::OVVector3 GetPositionByID(int positionID) const override;
    void ReturnPosition(int positionID) override;
    // Slots have no direction.
    data::OVVector3 GetDirection(const data::OVVector3&) const override { return {}; }

protected:
    data::OVVector3 CalculateNewPosition() override { return _validPositions.front(); }

private:
    // Keyed by the slot identifier.
    data::OrderedMap<int, data::OVVector3> _position2ID;
};

} // namespace ov::businesslogic
