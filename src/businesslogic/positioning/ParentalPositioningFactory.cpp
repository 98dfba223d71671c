/*
 * Fills the pool by probing points on the parent's enclosing sphere and keeping those the
 * validator accepts. RecalculateInitialPositions must run before GetPosition can hand anything
 * out, since the constructor only stores the candidate count. Accepted positions also serve as
 * keys to their normals, which stay stored while a position is in use.
 */
#include "businesslogic/positioning/ParentalPositioningFactory.h"

#include "util/random/Random.h"

namespace ov::businesslogic {

ParentalPositioningFactory::ParentalPositioningFactory(int totalPositions)
    : _totalPositions(totalPositions) {}

void ParentalPositioningFactory::RecalculateInitialPositions(const IParentTransform& parent,
                                                             const Formula& formulaFactory,
                                                             const Validation& validatorFactory) {
    _validPositions.clear();
    _usedPositions.clear();
    _position2direction.clear();
    const data::OVVector3 center = parent.Center();
    for (int i = 0; i < _totalPositions; ++i) {
        const data::OVVector3 unit = formulaFactory(i, _totalPositions);
        const float radius = parent.Radius();
        // Scales the unit vector to the sphere: centre (1, 2, 3), radius 2 and unit (0, 1, 0) give
        // (1, 4, 3).
        const data::OVVector3 candidate{center.x + unit.x * radius, center.y + unit.y * radius,
                                        center.z + unit.z * radius};
        data::OVVector3 direction;
        const data::OVVector3 found = validatorFactory(candidate, parent, true, direction);
        // Two rays meeting the foliage at the very same point would otherwise put two berries in one place.
        if (found == ZERO || _position2direction.contains(found)) {
            // A dropped candidate is not replaced, so the pool can end up smaller than
            // _totalPositions.
            continue;
        }
        _validPositions.push_back(found);
        _position2direction.emplace(found, direction);
    }
}

data::OVVector3 ParentalPositioningFactory::GetDirection(const data::OVVector3& position) const {
    const auto found = _position2direction.find(position);
    return found == _position2direction.end() ? ZERO : found->second;
}

data::OVVector3 ParentalPositioningFactory::CalculateNewPosition() {
    // GetPosition has already ruled out an empty list, so there is an index to draw.
    const int index = util::Random::Range(0, static_cast<int>(_validPositions.size()));
    return _validPositions[static_cast<std::size_t>(index)];
}

} // namespace ov::businesslogic
