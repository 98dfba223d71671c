#pragma once

#include "businesslogic/positioning/IParentalPositioningFactory.h"
#include "businesslogic/positioning/PositioningFactory.h"
#include "data/structure/OVVector3.h"

#include <unordered_map>

namespace ov::businesslogic {

// Berry positions on the bush, in the bush's local space, each with the surface normal found there.
class ParentalPositioningFactory : public PositioningFactory, public IParentalPositioningFactory {
public:
    // Stands for no position and for no direction.
    static constexpr data::OVVector3 ZERO{};

    // The level passes four candidates per berry of its quota.
    explicit ParentalPositioningFactory(int totalPositions);

    void RecalculateInitialPositions(const IParentTransform& parent, const Formula& formulaFactory,
                                     const Validation& validatorFactory) override;
    data::OVVector3 GetDirection(const data::OVVector3& position) const override;

protected:
    // A uniformly random free position.
    data::OVVector3 CalculateNewPosition() override;

private:
    int _totalPositions;
    std::unordered_map<data::OVVector3, data::OVVector3> _position2direction;
};

} // namespace ov::businesslogic
