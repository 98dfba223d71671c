#pragma once

#include "data/structure/OVVector3.h"

#include <glm/glm.hpp>

namespace ov::main {

// The game logic's vector and the engine's meet only here, component by component.
inline glm::vec3 ToEngineVector3(const data::OVVector3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline data::OVVector3 ToSystemVector3(const glm::vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

} // namespace ov::main
