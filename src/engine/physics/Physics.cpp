/*
 * Finds the current engine's PhysicsSystem anew on each call and throws std::logic_error if it is
 * missing.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"

#include <stdexcept>

namespace engine {

PhysicsSystem& Physics::World() {
    auto* system = Engine::Current().GetSystem<PhysicsSystem>();
    if (!system) {
        throw std::logic_error("The engine has no PhysicsSystem");
    }
    return *system;
}

} // namespace engine
