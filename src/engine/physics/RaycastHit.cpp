/*
 * Reads a hit's tag through its collider, which must not be null.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"

namespace engine {

const std::string& RaycastHit::Tag() const {
    return collider->gameObject().Tag();
}

} // namespace engine
