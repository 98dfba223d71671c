/*
 * Moves numbered slots between the inherited free and used lists, which hold positions rather than
 * identifiers. An identifier is therefore first turned into its position through the table, and
 * the list is then searched for an equal one. The table itself stays unchanged after construction.
 */
#include "businesslogic/positioning/MetaPositioningFactory.h"

#include <algorithm>
#include <utility>

namespace ov::businesslogic {

MetaPositioningFactory::MetaPositioningFactory(data::OrderedMap<int, data::OVVector3> position2ID)
    : _position2ID(std::move(position2ID)) {
    // CalculateNewPosition takes the front of this list, so the table's order becomes the order of
    // handing out.
    for (const auto& [id, position] : _position2ID) {
        _validPositions.push_back(position);
    }
}

void MetaPositioningFactory::UpdateValidPositions(const std::vector<int>& usedPositionIDs) {
    for (const int id : usedPositionIDs) {
        const data::OVVector3* position = _position2ID.Find(id);
        if (position == nullptr) {
            continue;
        }
        const auto found = std::find(_validPositions.begin(), _validPositions.end(), *position);
        // A used slot is no longer in the free list; skipping it keeps it from entering the used
        // list twice.
        if (found == _validPositions.end()) {
            continue;
        }
        _validPositions.erase(found);
        _usedPositions.push_back(*position);
    }
}

int MetaPositioningFactory::GetIDByPosition(const data::OVVector3& position) const {
    for (const auto& [id, slot] : _position2ID) {
        if (slot == position) {
            return id;
        }
    }
    return -1;
}

data::OVVector3 MetaPositioningFactory::GetPositionByID(int positionID) const {
    const data::OVVector3* position = _position2ID.Find(positionID);
    return position == nullptr ? data::OVVector3{} : *position;
}

void MetaPositioningFactory::ReturnPosition(int positionID) {
    const data::OVVector3* position = _position2ID.Find(positionID);
    if (position == nullptr) {
        return;
    }
    const auto used = std::find(_usedPositions.begin(), _usedPositions.end(), *position);
    if (used == _usedPositions.end()) {
        return;
    }
    _usedPositions.erase(used);
    // With slots 3 and 4 free, returning 2 gives 2, 3, 4, where ReleasePosition would give 3, 4,
    // 2.
    _validPositions.insert(_validPositions.begin(), *position);
}

} // namespace ov::businesslogic
