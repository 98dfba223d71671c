/*
 * Keeps a list of fingers that is updated by pointer calls and reported to listeners once per
 * frame. The calls belong between BeginFrame, which drops lifted fingers and restarts the deltas,
 * and EndFrame, which ages and smooths the fingers and raises the events. A lifted finger stays in
 * the list until the next BeginFrame, so listeners and queries can still see it.
 */
#include "engine/input/FingerTracker.h"

#include "engine/core/EngineLog.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>

namespace engine {

namespace {

// A listener that throws is logged and the other fingers and listeners still get their events.
void Raise(const UiEvent<const Finger&>& event, const Finger& finger, const char* name) {
    try {
        event.Invoke(finger);
    } catch (const std::exception& e) {
        EngineLog::Error("Exception in an {} listener: {}", name, e.what());
    }
}

} // namespace

glm::vec3 Finger::GetWorldPosition(float distance, const Camera& camera) const {
    return camera.ScreenToWorldPoint(screenPosition, distance);
}

// Both points are projected with the camera as it is now, so the result holds the finger's own
// motion and not the camera's.
glm::vec3 Finger::GetWorldDelta(float distance, const Camera& camera) const {
    return camera.ScreenToWorldPoint(screenPosition, distance) -
           camera.ScreenToWorldPoint(lastScreenPosition, distance);
}

// Skips lifted fingers, because an index can be used again in the frame in which it was lifted.
// The pointer is good only until _fingers grows or shrinks.
Finger* FingerTracker::Get(int index) {
    auto it = std::find_if(_fingers.begin(), _fingers.end(),
                           [index](const Finger& f) { return f.index == index && !f.up; });
    return it == _fingers.end() ? nullptr : &*it;
}

void FingerTracker::BeginFrame() {
    std::erase_if(_fingers, [](const Finger& f) { return f.up; });
    for (Finger& finger : _fingers) {
        finger.lastScreenPosition = finger.screenPosition;
        finger.down = false;
    }
}

void FingerTracker::PointerDown(int index, const glm::vec2& position, bool overGui) {
    if (Finger* existing = Get(index)) {
        // A down without its up (a lost event): the old touch ends here.
        existing->up = true;
    }
    Finger finger;
    finger.index = index;
    finger.screenPosition = finger.lastScreenPosition = finger.startScreenPosition = position;
    finger.startedOverGui = overGui;
    finger.down = true;
    _fingers.push_back(finger);
}

void FingerTracker::PointerMove(int index, const glm::vec2& position) {
    if (Finger* finger = Get(index)) {
        // lastScreenPosition stays put, so several moves in one frame add up in ScreenDelta.
        finger->screenPosition = position;
    }
}

void FingerTracker::PointerUp(int index, const glm::vec2& position) {
    if (Finger* finger = Get(index)) {
        finger->screenPosition = position;
        finger->up = true;
    }
}

void FingerTracker::EndFrame(double unscaledDeltaSeconds) {
    // A frame of 0.016 s gives 1 - exp(-0.32), about 0.27, so a gap of 10 pixels closes by 2.7.
    // The clamp turns a negative time into a factor of 0.
    const float follow =
        static_cast<float>(1.0 - std::exp(-std::max(0.0, unscaledDeltaSeconds) / SMOOTHING_SECONDS));
    for (Finger& finger : _fingers) {
        // A new finger reports age 0 in its first frame.
        if (!finger.down) {
            finger.age += unscaledDeltaSeconds;
        }
        finger.smoothScreenDelta += (finger.ScreenDelta() - finger.smoothScreenDelta) * follow;
    }
    // Listeners get a copy, so changes they cause in _fingers cannot upset these loops. A finger
    // that touched and lifted within one frame still gets down, update and up in that order.
    const std::vector<Finger> snapshot = _fingers;
    for (const Finger& finger : snapshot) {
        if (finger.down) {
            Raise(OnFingerDown, finger, "OnFingerDown");
        }
    }
    for (const Finger& finger : snapshot) {
        Raise(OnFingerUpdate, finger, "OnFingerUpdate");
    }
    for (const Finger& finger : snapshot) {
        if (finger.up) {
            Raise(OnFingerUp, finger, "OnFingerUp");
        }
    }
}

std::vector<Finger> FingerTracker::GetFingers(bool ignoreStartedOverGui) const {
    std::vector<Finger> result;
    for (const Finger& finger : _fingers) {
        if (!finger.up && !(ignoreStartedOverGui && finger.startedOverGui)) {
            result.push_back(finger);
        }
    }
    return result;
}

std::vector<Finger> FingerTracker::ReleasedThisFrame() const {
    std::vector<Finger> result;
    std::copy_if(_fingers.begin(), _fingers.end(), std::back_inserter(result),
                 [](const Finger& f) { return f.up; });
    return result;
}

// Unlike Get, this also finds a finger lifted during this frame.
std::optional<Finger> FingerTracker::Find(int index) const {
    for (const Finger& finger : _fingers) {
        if (finger.index == index) {
            return finger;
        }
    }
    return std::nullopt;
}

} // namespace engine
