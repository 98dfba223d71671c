/*
 * Boxes the eight transformed corners of a local box; an empty box stays empty.
 */
#include "engine/physics/ColliderBounds.h"

namespace engine {

Bounds TransformBounds(const Transform& transform, const Bounds& local) {
    Bounds world;
    if (local.IsEmpty()) {
        return world;
    }
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits pick max or min per axis: corner 5 is max x, min y, max z.
        glm::vec3 p{(corner & 1) ? local.max.x : local.min.x, (corner & 2) ? local.max.y : local.min.y,
                    (corner & 4) ? local.max.z : local.min.z};
        world.Encapsulate(transform.TransformPoint(p));
    }
    return world;
}

} // namespace engine
