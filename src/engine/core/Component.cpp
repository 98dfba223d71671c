/*
 * Passes a component's requests on to the engine of its object and keeps its enabled and destroyed
 * flags. The routine calls need an attached object; SetEnabled and IsActiveAndEnabled also work
 * without one.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

Transform& Component::transform() const {
    return _gameObject->transform();
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again does nothing, so the engine hears of real changes only.
    if (enabled == _enabled) {
        return;
    }
    _enabled = enabled;
    if (_gameObject != nullptr) {
        _gameObject->engine().OnComponentEnabledChanged(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _gameObject != nullptr && _gameObject->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return gameObject().engine().routines().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    gameObject().engine().routines().StopRoutine(handle);
}

void Component::MarkDestroyed() {
    // Set first, so whatever EndLifetime triggers already sees the component as destroyed.
    _destroyed = true;
    EndLifetime();
}

void Component::StopAllRoutines() {
    gameObject().engine().routines().StopAllRoutines(*this);
}

} // namespace engine
