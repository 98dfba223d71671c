#pragma once

#include <glm/glm.hpp>

namespace engine {
class BoxCollider;
}

namespace ov::main {

class BoxColliderExtensions {
public:
    // A world point drawn uniformly inside the box, edges included.
    static glm::vec3 GetRandomPointInsideCollider(const engine::BoxCollider& boxCollider);
};

} // namespace ov::main
