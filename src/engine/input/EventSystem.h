#pragma once

#include "base/event/Signal.h"
#include "engine/ui/PointerEvents.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Engine;
class GameObject;

// Routes presses and releases to what is under the pointer: UI first (the topmost raycast-target graphic),
// else the nearest collider on the main camera's ray. The handler object is the hit object or its nearest
// ancestor with an enabled pointer handler, as mainstream engines bubble. A click is a press and release on
// the same handler object without the pointer having moved beyond the drag threshold from where it pressed.
// Drags go separately to the nearest ancestor of the hit that handles them: once the pointer passes the
// threshold it gets OnBeginDrag and then OnDrag on every move, OnEndDrag at the release; a pressed object
// that is not the drag's receiver is released then (its press tint ends) and never clicks.
class EventSystem {
public:
    static constexpr float DEFAULT_DRAG_THRESHOLD = 10.0f;

    // What the last released pointer did, for scripts and logs.
    struct PointerResult {
        // "ui", "world" or "none": what the press landed on.
        std::string kind = "none";
        // Name of the object the press hit (the graphic's or the collider's object), empty for none.
        std::string target;
        // Name of the object whose handlers got the press, empty when nothing handles it.
        std::string handler;
        bool clicked = false;
        bool dragged = false;
    };

    explicit EventSystem(Engine& engine);

    // Pixels a press may move and still count as a tap. Not scaled here: the game scales it by the dpi.
    float PixelDragThreshold() const { return _dragThreshold; }
    void SetPixelDragThreshold(float pixels) { _dragThreshold = pixels; }
    // The screen's dots per inch as the platform reports it (0 when it cannot tell).
    float ScreenDpi() const;
    // Physics layers that 3D presses can hit (besides the camera's culling mask).
    std::uint32_t eventMask = 0xFFFFFFFFu;

    bool IsPointOverUI(const glm::vec2& screenPoint) const;
    // Whether the pointer (if down) is over UI now.
    bool IsPointerOverUI(int pointerId) const;
    // Whether a held pointer has moved beyond the drag threshold.
    bool IsDragging(int pointerId) const;

    void PointerDown(int pointerId, const glm::vec2& position);
    void PointerMove(int pointerId, const glm::vec2& position);
    void PointerUp(int pointerId, const glm::vec2& position);
    // The press ends without a click (the app went to the background).
    void PointerCancel(int pointerId);

    const PointerResult& LastResult() const { return _lastResult; }

    // A tap that closes a window must not reach what opens under it. Called while a press or a click is
    // being delivered, it keeps every pointer down now from clicking when it is released, and lets new
    // presses land on nothing for `seconds` of real time. Called at any other moment (the game closing a
    // window by itself) it does nothing.
    void HoldTapsAfterThisOne(double seconds);
    // A tap (press and release without a drag) that met no UI and no click handler in the world. A listener
    // may name an object near the tap that takes it instead: its click handlers get the click. The first
    // listener that names one wins.
    using TapMissedSignal = ov::base::Signal<const glm::vec2&, GameObject*&>;
    TapMissedSignal& OnTapMissed() { return _tapMissed; }

private:
    struct Hit {
        std::string kind = "none";
        GameObject* object = nullptr;
        std::optional<glm::vec3> worldPosition;
    };
    struct PointerState {
        PointerEventData data;
        std::weak_ptr<GameObject> press;
        std::weak_ptr<GameObject> drag;
        // The press object got its OnPointerUp when a drag elsewhere took the pointer over.
        bool pressReleased = false;
        // A tap that closed a window came before or during this press: its release clicks nothing.
        bool held = false;
        PointerResult result;
    };

    Hit HitTest(const glm::vec2& position) const;
    void ReleasePress(PointerState& state);
    void EndDrag(PointerState& state);
    void ClickMissedTap(PointerState& state, const glm::vec2& position);

    Engine& _engine;
    float _dragThreshold = DEFAULT_DRAG_THRESHOLD;
    std::map<int, PointerState> _pointers;
    PointerResult _lastResult;
    // A press or a click is being delivered.
    bool _delivering = false;
    // Unscaled engine time until which new presses are held.
    std::int64_t _holdUntilMicros = 0;
    TapMissedSignal _tapMissed;
};

} // namespace engine
