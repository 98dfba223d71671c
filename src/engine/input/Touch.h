#pragma once

#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELED };

// One finger on the screen this frame, as a phone reports it. Positions are drawable pixels, origin top-left,
// y down; the delta is the movement since the previous frame.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::BEGAN;
};

} // namespace engine
