#pragma once

#include "main/level/touch/MouseStatus.h"

#include <glm/glm.hpp>

namespace engine {
class InputSystem;
}

namespace ov::main {

// Polls the current engine's raw touches and mouse. One instance serves everyone; it keeps no state.
class TouchEventsManager {
public:
    // The divisors that turn a touch's pixel delta into an axis value.
    static constexpr float TOUCH_AXIS_X_PIXELS = 600.0f;
    static constexpr float TOUCH_AXIS_Y_PIXELS = 800.0f;

    static TouchEventsManager& instance();

    // Touch detection while a finger is on the screen, else the mouse's primary button.
    MouseStatus MakeDetectionMouseTouch() const;
    bool IsClickOrTouch() const;
    // The first touch's screen position (drawable pixels, y down). Throws std::out_of_range without a touch.
    glm::vec3 GetCurrentPosition() const;
    // Y up, as the mouse axes are: the first touch's delta over (600, 800) pixels, else the mouse axes.
    glm::vec3 GetInputAxis() const;

private:
    TouchEventsManager() = default;

    MouseStatus MakeDetectionMouse() const;
    MouseStatus MakeDetectionTouch() const;
    // Throws std::logic_error when the current engine has no input system.
    static engine::InputSystem& Input();
};

} // namespace ov::main
