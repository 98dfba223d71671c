/*
 * Accepts a rotation as a direction vector and offers no way to read it back.
 */
#pragma once

#include "data/structure/OVVector3.h"

namespace ov::data {

class IHaveRotation {
public:
    virtual ~IHaveRotation() = default;

    virtual void UpdateRotation(const OVVector3& direction) = 0;
};

} // namespace ov::data
