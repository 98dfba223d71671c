/*
 * Turns pointer positions into calls on the handler components of scene objects. A press runs a
 * hit test, walks up from the hit to find separate press and drag receivers, and stores both as
 * weak references in a per-pointer state that later moves, the release or a cancel look up by id.
 * Moves decide when a press becomes a drag, and the release decides between a click, a missed tap
 * and neither. A move or release for an id with no press before it is ignored. Release and cancel
 * take the state out of the map before they notify handlers, and publish its result last.
 */
#include "engine/input/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace engine {

namespace {

// Collects the handlers into a list of their own before any is called, so a callback that adds
// components does not disturb the loop in Dispatch, and the newcomers wait for the next event. The
// dynamic_cast goes from a component to an interface that Component itself does not know.
template <typename Handler> std::vector<Handler*> HandlersOn(GameObject& object) {
    std::vector<Handler*> handlers;
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed() || !component->IsActiveAndEnabled()) {
            continue;
        }
        if (auto* handler = dynamic_cast<Handler*>(component.get())) {
            handlers.push_back(handler);
        }
    }
    return handlers;
}

// The hit object or its nearest ancestor that handles presses or clicks.
GameObject* HandlerObject(GameObject* hit) {
    // The walk starts at the hit itself and stops at the first match, so a button's label passes
    // the press to the button. An object that handles only OnPointerUp does not count, and gets
    // that call only if it also handles presses or clicks.
    for (Transform* t = hit ? &hit->transform() : nullptr; t != nullptr; t = t->Parent()) {
        GameObject& object = t->gameObject();
        if (!HandlersOn<IPointerDownHandler>(object).empty() ||
            !HandlersOn<IPointerClickHandler>(object).empty()) {
            return &object;
        }
    }
    return nullptr;
}

// The hit object or its nearest ancestor that takes drags.
GameObject* DragHandlerObject(GameObject* hit) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t != nullptr; t = t->Parent()) {
        if (!HandlersOn<IDragHandler>(t->gameObject()).empty()) {
            return &t->gameObject();
        }
    }
    return nullptr;
}

// An object can be marked destroyed while something still holds it, so a successful lock alone is
// not enough.
GameObject* Alive(const std::weak_ptr<GameObject>& weak) {
    auto object = weak.lock();
    return object && !object->IsDestroyed() ? object.get() : nullptr;
}

// Each handler is a callback boundary: one that throws is logged and the others still run.
template <typename Handler, typename Call>
void Dispatch(GameObject& object, const char* callback, Call&& call) {
    for (Handler* handler : HandlersOn<Handler>(object)) {
        try {
            call(*handler);
        } catch (const std::exception& e) {
            EngineLog::Error("Exception in {} of {}: {}", callback,
                             Engine::OwnerName(dynamic_cast<Component&>(*handler)), e.what());
        } catch (...) {
            EngineLog::Error("Exception in {} of {}: unknown exception", callback,
                             Engine::OwnerName(dynamic_cast<Component&>(*handler)));
        }
    }
}

} // namespace

EventSystem::EventSystem(Engine& engine) : _engine(engine) {}

float EventSystem::ScreenDpi() const {
    return UiScreen(_engine).dpi;
}

// A UI hit returns before the physics ray is cast, so UI hides the world behind it and leaves
// worldPosition empty. The ray needs both masks to agree: layers 0110 in the camera and 0011 in
// eventMask leave only 0010.
EventSystem::Hit EventSystem::HitTest(const glm::vec2& position) const {
    Hit hit;
    if (auto* ui = _engine.GetSystem<UISystem>()) {
        if (Graphic* graphic = ui->RaycastGraphic(_engine, position)) {
            hit.kind = "ui";
            hit.object = &graphic->gameObject();
            return hit;
        }
    }
    auto* physics = _engine.GetSystem<PhysicsSystem>();
    Camera* camera = Camera::Main();
    if (physics == nullptr || camera == nullptr) {
        return hit;
    }
    const Ray ray = camera->ScreenPointToRay(position);
    if (auto nearest = physics->Raycast(ray.origin, ray.direction, camera->farClipPlane,
                                        camera->cullingMask & eventMask)) {
        hit.kind = "world";
        hit.object = &nearest->gameObject();
        hit.worldPosition = nearest->point;
    }
    return hit;
}

bool EventSystem::IsPointOverUI(const glm::vec2& screenPoint) const {
    auto* ui = _engine.GetSystem<UISystem>();
    return ui != nullptr && ui->IsPointOverUI(_engine, screenPoint);
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && IsPointOverUI(it->second.data.position);
}

bool EventSystem::IsDragging(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.data.dragging;
}

void EventSystem::PointerDown(int pointerId, const glm::vec2& position) {
    // A second press with the same id first ends the old one, so its receivers get their
    // OnPointerUp and OnEndDrag before the state starts afresh.
    if (_pointers.count(pointerId) != 0) {
        PointerCancel(pointerId);
    }
    PointerState& state = _pointers[pointerId];
    state.data.pointerId = pointerId;
    state.data.position = state.data.pressPosition = position;
    const Hit hit = HitTest(position);
    state.data.worldPosition = hit.worldPosition;
    state.result.kind = hit.kind;
    state.result.target = hit.object ? hit.object->Name() : std::string();
    // What the press hit is already recorded, but no receiver is stored, so neither presses, drags
    // nor clicks come from this pointer.
    if (_engine.time().UnscaledTimeMicros() < _holdUntilMicros) {
        // Just after a tap that closed a window: this press is the second half of a double tap.
        state.held = true;
        return;
    }
    GameObject* handler = HandlerObject(hit.object);
    GameObject* drag = DragHandlerObject(hit.object);
    state.data.pointerPress = handler;
    state.data.pointerDrag = drag;
    // Comes before the early return below, so an object that takes only drags is still told of the
    // press.
    if (drag != nullptr) {
        state.drag = drag->weak_from_this();
        Dispatch<IInitializePotentialDragHandler>(
            *drag, "OnInitializePotentialDrag",
            [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(state.data); });
    }
    if (handler == nullptr) {
        return;
    }
    state.press = handler->weak_from_this();
    state.result.handler = handler->Name();
    // The former value is put back afterwards instead of false, so a delivery nested in another
    // does not end the outer one's. Dispatch swallows what handlers throw, so the restoring line
    // is reached.
    const bool wasDelivering = std::exchange(_delivering, true);
    Dispatch<IPointerDownHandler>(*handler, "OnPointerDown",
                                  [&](IPointerDownHandler& h) { h.OnPointerDown(state.data); });
    _delivering = wasDelivering;
}

void EventSystem::HoldTapsAfterThisOne(double seconds) {
    if (!_delivering) {
        return;
    }
    // Seconds become microseconds: 0.3 gives 300,000 added to the current unscaled time.
    const std::int64_t until =
        _engine.time().UnscaledTimeMicros() + static_cast<std::int64_t>(seconds * 1'000'000.0);
    // A later, shorter hold cannot cut a longer one: with 5,000,000 stored, a request ending at
    // 4,800,000 changes nothing.
    _holdUntilMicros = std::max(_holdUntilMicros, until);
    // During a press the pressing pointer is still in the map and is held too. During a click its
    // state has already left the map, so this reaches the other pointers that are down.
    for (auto& [id, state] : _pointers) {
        state.held = true;
    }
}

void EventSystem::ReleasePress(PointerState& state) {
    if (state.pressReleased) {
        return;
    }
    // Set before the handlers run, so OnPointerUp goes out at most once per press, whether a drag,
    // the release or a cancel gets here first.
    state.pressReleased = true;
    if (GameObject* press = Alive(state.press)) {
        Dispatch<IPointerUpHandler>(*press, "OnPointerUp",
                                    [&](IPointerUpHandler& h) { h.OnPointerUp(state.data); });
    }
}

void EventSystem::EndDrag(PointerState& state) {
    if (!state.data.dragging) {
        return;
    }
    if (GameObject* drag = Alive(state.drag)) {
        Dispatch<IEndDragHandler>(*drag, "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(state.data); });
    }
}

void EventSystem::PointerMove(int pointerId, const glm::vec2& position) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) {
        return;
    }
    PointerState& state = it->second;
    PointerEventData& data = state.data;
    data.delta = position - data.position;
    data.position = position;
    // Measured straight from the press point, not along the path, and exactly the threshold still
    // counts as a tap. The flag is set even when nothing takes the drag, which is enough to rule
    // out a click, and moving back does not clear it.
    if (!data.dragging && glm::length(position - data.pressPosition) > _dragThreshold) {
        data.dragging = true;
        state.result.dragged = true;
        if (GameObject* drag = Alive(state.drag)) {
            // When one object takes both press and drag, its OnPointerUp waits for the real
            // release. Otherwise the pressed object is let go before the other gets OnBeginDrag.
            if (drag != Alive(state.press)) {
                ReleasePress(state);
            }
            Dispatch<IBeginDragHandler>(*drag, "OnBeginDrag",
                                        [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        }
    }
    // The move that crosses the threshold sends OnDrag right after OnBeginDrag, with that move's
    // whole delta. A release where the pointer already was has a zero delta and sends none.
    if (data.dragging && data.delta != glm::vec2(0.0f)) {
        if (GameObject* drag = Alive(state.drag)) {
            Dispatch<IDragHandler>(*drag, "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
        }
    }
}

void EventSystem::PointerUp(int pointerId, const glm::vec2& position) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) {
        return;
    }
    // The release point counts as a last move: pressed at (100, 100) and released at (100, 111)
    // with a threshold of 10, it becomes a drag and not a click.
    PointerMove(pointerId, position);
    PointerState state = std::move(it->second);
    _pointers.erase(it);
    ReleasePress(state);
    // Looked up only after OnPointerUp has run, so an object destroyed by that callback gets no
    // click. The hit test below likewise sees the scene as the callback left it.
    GameObject* press = Alive(state.press);
    const Hit release = HitTest(position);
    // Compares handler objects, not hits, so pressing a button's icon and releasing on its label
    // still clicks the button.
    if (press != nullptr && !state.held && !state.data.dragging && HandlerObject(release.object) == press) {
        state.result.clicked = true;
        const bool wasDelivering = std::exchange(_delivering, true);
        Dispatch<IPointerClickHandler>(*press, "OnPointerClick",
                                       [&](IPointerClickHandler& h) { h.OnPointerClick(state.data); });
        _delivering = wasDelivering;
    } else if (!state.held && state.data.pointerPress == nullptr && !state.data.dragging &&
               state.result.kind != "ui" && release.kind != "ui" &&
               HandlerObject(release.object) == nullptr) {
        // The branch tests pointerPress rather than the weak reference, so a tap whose pressed
        // object died in the meantime is not mistaken for one that met nothing.
        ClickMissedTap(state, position);
    }
    EndDrag(state);
    _lastResult = state.result;
}

void EventSystem::ClickMissedTap(PointerState& state, const glm::vec2& position) {
    GameObject* taker = nullptr;
    // Listeners answer through the reference. If taker stays null, HandlerObject returns null and
    // the tap ends without a click.
    _tapMissed.Invoke(position, taker);
    GameObject* handler = HandlerObject(taker);
    if (handler == nullptr) {
        return;
    }
    state.result.clicked = true;
    state.result.handler = handler->Name();
    // Set before the dispatch so the click handlers see the object that took the tap, which may be
    // an ancestor of the one named. The result's target still tells what the press itself hit.
    state.data.pointerPress = handler;
    Dispatch<IPointerClickHandler>(*handler, "OnPointerClick",
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(state.data); });
}

void EventSystem::PointerCancel(int pointerId) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) {
        return;
    }
    PointerState state = std::move(it->second);
    _pointers.erase(it);
    // The pressed object still gets OnPointerUp and a running drag its OnEndDrag, so neither is
    // left waiting. No click is considered, and LastResult reports the cancelled pointer.
    ReleasePress(state);
    EndDrag(state);
    _lastResult = state.result;
}

} // namespace engine
