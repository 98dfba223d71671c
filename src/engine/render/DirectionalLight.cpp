/*
 * Derives the light's travel direction by normalising its transform's forward.
 */
#include "engine/render/DirectionalLight.h"

#include "engine/core/Transform.h"

namespace engine {

glm::vec3 DirectionalLight::Direction() const {
    return glm::normalize(transform().Forward());
}

} // namespace engine
