/*
 * Moves positions between a free and a used list, leaving the choice of the next one to the
 * subclass's CalculateNewPosition.
 */
#include "businesslogic/positioning/PositioningFactory.h"

#include <algorithm>

namespace ov::businesslogic {

std::optional<data::OVVector3> PositioningFactory::GetPosition() {
    // Subclasses read an element of the free list without checking, so it must not be empty past
    // this point.
    if (!IsAnyPositionAvailable()) {
        return std::nullopt;
    }
    const data::OVVector3 position = CalculateNewPosition();
    const auto found = std::find(_validPositions.begin(), _validPositions.end(), position);
    if (found != _validPositions.end()) {
        _validPositions.erase(found);
    }
    _usedPositions.push_back(position);
    return position;
}

bool PositioningFactory::IsAnyPositionAvailable() const {
    return !_validPositions.empty();
}

void PositioningFactory::ReleasePosition(std::optional<data::OVVector3> position) {
    if (!position) {
        return;
    }
    const auto found = std::find(_usedPositions.begin(), _usedPositions.end(), *position);
    // A second release of the same position stops here and cannot make it free twice.
    if (found == _usedPositions.end()) {
        return;
    }
    _usedPositions.erase(found);
    _validPositions.push_back(*position);
}

} // namespace ov::businesslogic
