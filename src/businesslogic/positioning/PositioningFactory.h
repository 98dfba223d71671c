#pragma once

#include "businesslogic/positioning/IPositioningFactory.h"
#include "data/structure/OVVector3.h"

#include <optional>
#include <vector>

namespace ov::businesslogic {

// The pool shared by the level's berry positions and the garden's slots; subclasses choose which free
// position goes out next.
class PositioningFactory : public virtual IPositioningFactory {
public:
    const std::vector<data::OVVector3>& ValidPositions() const override { return _validPositions; }
    std::optional<data::OVVector3> GetPosition() override;
    bool IsAnyPositionAvailable() const override;
    void ReleasePosition(std::optional<data::OVVector3> position) override;

protected:
    // Called only while a position is free.
    virtual data::OVVector3 CalculateNewPosition() = 0;

    std::vector<data::OVVector3> _validPositions;
    std::vector<data::OVVector3> _usedPositions;
};

} // namespace ov::businesslogic
