#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Transform.h"

namespace engine {

// The world-space box around a local box, through every corner, so rotations are covered.
Bounds TransformBounds(const Transform& transform, const Bounds& local);

} // namespace engine
