#pragma once

#include "engine/input/Finger.h"
#include "engine/ui/UiEvent.h"

#include <optional>
#include <vector>

namespace engine {

// Follows fingers from the pointer stream the input system feeds it, in the way of a touch library:
// positions, per-frame deltas, a smoothed delta, age, whether a finger started over UI, and events.
// The smoothed delta moves toward each frame's delta by 1 - exp(-dt / SMOOTHING_SECONDS) of the gap, so it
// follows a steady drag within a few frames at any frame rate and calms a jittery one.
class FingerTracker {
public:
    static constexpr double SMOOTHING_SECONDS = 0.05;

    // Drops fingers lifted last frame and starts this frame's deltas.
    void BeginFrame();
    void PointerDown(int index, const glm::vec2& position, bool overGui);
    void PointerMove(int index, const glm::vec2& position);
    void PointerUp(int index, const glm::vec2& position);
    // Ages and smooths the fingers, then raises the events: OnFingerDown for new fingers, OnFingerUpdate
    // for every finger, OnFingerUp for lifted ones.
    void EndFrame(double unscaledDeltaSeconds);

    // Every finger of this frame, lifted ones included.
    const std::vector<Finger>& Fingers() const { return _fingers; }
    // Fingers still down, optionally without those that started over UI.
    std::vector<Finger> GetFingers(bool ignoreStartedOverGui) const;
    std::vector<Finger> ReleasedThisFrame() const;
    std::optional<Finger> Find(int index) const;

    UiEvent<const Finger&> OnFingerDown;
    UiEvent<const Finger&> OnFingerUpdate;
    UiEvent<const Finger&> OnFingerUp;

private:
    Finger* Get(int index);

    std::vector<Finger> _fingers;
};

} // namespace engine
