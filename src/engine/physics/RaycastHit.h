#pragma once

#include "engine/physics/Collider.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

// One crossing of a ray with a collider. The collider pointer is valid until that collider is destroyed.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;

    GameObject& gameObject() const { return collider->gameObject(); }
    Transform& transform() const { return collider->transform(); }
    const std::string& Tag() const;
};

// Whether rays meet trigger colliders.
enum class QueryTriggerInteraction { COLLIDE, IGNORE };

} // namespace engine
