/*
 * Reads a position that may be absent, and sets one from three separate coordinates.
 */
#pragma once

#include "data/structure/OVVector3.h"

#include <optional>

namespace ov::data {

class IHavePosition {
public:
    virtual ~IHavePosition() = default;

    virtual std::optional<OVVector3> Position() const = 0;
    virtual void UpdatePosition(float x, float y, float z) = 0;
};

} // namespace ov::data
