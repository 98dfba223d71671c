#include "main/level/touch/TouchEventsObserver.h"

#include "main/level/touch/FingerUpdate.h"

namespace ov::main {

TouchEventsObserver::TouchEventsObserver(FingerUpdate& fingerUpdate) {
    fingerUpdate.OnDelta.RemoveAllListeners();
    // The component may outlive the observer; the token keeps a late delta away from a dead one.
    std::weak_ptr<void> lifetime = LifetimeToken();
    fingerUpdate.OnDelta.AddListener([this, lifetime](const glm::vec2& delta) {
        if (!lifetime.expired()) {
            PointerMove(delta);
        }
    });
}

void TouchEventsObserver::PointerMove(const glm::vec2& delta) {
    if (_onPointerMove.Count() > 0) {
        _onPointerMove.Invoke(data::OVVector3{delta.x, delta.y, 0.0f});
    }
}

} // namespace ov::main
