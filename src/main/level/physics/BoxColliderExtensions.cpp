/*
 * Draws a point in the collider's own space and then takes it to world space. The centre offset is
 * local too, so it is added before the transform. A size of 2 gives offsets from -1 to 1.
 */
#include "main/level/physics/BoxColliderExtensions.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "util/random/Random.h"

namespace ov::main {

glm::vec3 BoxColliderExtensions::GetRandomPointInsideCollider(const engine::BoxCollider& boxCollider) {
    const glm::vec3 half = boxCollider.Size() * 0.5f;
    const glm::vec3 local{util::Random::Range(-half.x, half.x), util::Random::Range(-half.y, half.y),
                          util::Random::Range(-half.z, half.z)};
    return boxCollider.transform().TransformPoint(local + boxCollider.Center());
}

} // namespace ov::main
