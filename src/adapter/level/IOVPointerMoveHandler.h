#pragma once

#include "data/structure/OVVector3.h"

namespace ov::adapter {

// Something that follows finger drags.
class IOVPointerMoveHandler {
public:
    virtual ~IOVPointerMoveHandler() = default;

    // The drag delta of one finger movement, (dx, dy, 0).
    virtual void PointerMoveHandler(const data::OVVector3& pointerAxisData) = 0;
};

} // namespace ov::adapter
