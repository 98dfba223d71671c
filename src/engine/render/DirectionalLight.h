#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine {

// A light from far away shining along its transform's forward. The render system uses the first enabled one.
class DirectionalLight : public Component {
public:
    glm::vec3 color{1.0f, 0.97f, 0.9f};
    float intensity = 1.0f;

    // Unit vector the light travels along.
    glm::vec3 Direction() const;
};

} // namespace engine
