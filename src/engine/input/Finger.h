#pragma once

#include <glm/glm.hpp>

namespace engine {

class Camera;

// A finger (or the held primary mouse button, index -1) as the finger tracker follows it. Screen values are
// drawable pixels, origin top-left, y down.
struct Finger {
    int index = 0;
    glm::vec2 screenPosition{0.0f};
    // Where it was at the start of this frame.
    glm::vec2 lastScreenPosition{0.0f};
    glm::vec2 startScreenPosition{0.0f};
    // The per-frame delta smoothed over time; see FingerTracker.
    glm::vec2 smoothScreenDelta{0.0f};
    // Seconds of real time since it touched down.
    double age = 0.0;
    bool startedOverGui = false;
    // Touched down during this frame.
    bool down = false;
    // Lifted (or cancelled) during this frame; it is dropped at the start of the next one.
    bool up = false;

    glm::vec2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
    // The finger's point `distance` in front of the camera, and how far that point moved this frame.
    glm::vec3 GetWorldPosition(float distance, const Camera& camera) const;
    glm::vec3 GetWorldDelta(float distance, const Camera& camera) const;
};

} // namespace engine
