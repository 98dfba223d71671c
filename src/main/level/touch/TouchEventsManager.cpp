/*
 * Answers questions about the pointer by polling the engine's input system, keeping no state
 * between calls. Where both sources are supported, touches come first and the mouse is read only
 * when there are none. Only the first touch is looked at.
 */
#include "main/level/touch/TouchEventsManager.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

#include <stdexcept>

namespace ov::main {

TouchEventsManager& TouchEventsManager::instance() {
    static TouchEventsManager _instance;
    return _instance;
}

// Looked up on every call because this object lives until the program ends and must not hold on to
// the input system of an earlier engine.
engine::InputSystem& TouchEventsManager::Input() {
    auto* input = engine::Engine::Current().GetSystem<engine::InputSystem>();
    if (input == nullptr) {
        throw std::logic_error("TouchEventsManager: the engine has no input system");
    }
    return *input;
}

MouseStatus TouchEventsManager::MakeDetectionMouseTouch() const {
    return Input().TouchCount() > 0 ? MakeDetectionTouch() : MakeDetectionMouse();
}

MouseStatus TouchEventsManager::MakeDetectionTouch() const {
    const engine::InputSystem& input = Input();
    if (input.TouchCount() == 0) {
        return MouseStatus::NULL_;
    }
    switch (input.GetTouch(0).phase) {
    case engine::TouchPhase::BEGAN:
    case engine::TouchPhase::MOVED:
        return MouseStatus::HOLD;
    case engine::TouchPhase::ENDED:
        return MouseStatus::RELEASE;
    // A finger resting still gives NULL_, whereas a mouse button held still gives HOLD.
    case engine::TouchPhase::STATIONARY:
    case engine::TouchPhase::CANCELED:
        break;
    }
    return MouseStatus::NULL_;
}

MouseStatus TouchEventsManager::MakeDetectionMouse() const {
    const engine::InputSystem& input = Input();
    if (input.GetMouseButton(0)) {
        return MouseStatus::HOLD;
    }
    if (input.GetMouseButtonUp(0)) {
        return MouseStatus::RELEASE;
    }
    return MouseStatus::NULL_;
}

bool TouchEventsManager::IsClickOrTouch() const {
    return Input().TouchCount() > 0;
}

// Requires at least one touch, which IsClickOrTouch can confirm; the mouse position is not used.
glm::vec3 TouchEventsManager::GetCurrentPosition() const {
    const engine::Touch& touch = Input().GetTouch(0);
    return {touch.position.x, touch.position.y, 0.0f};
}

glm::vec3 TouchEventsManager::GetInputAxis() const {
    const engine::InputSystem& input = Input();
    if (input.TouchCount() > 0) {
        const glm::vec2 delta = input.GetTouch(0).deltaPosition;
        // Scales pixels to the range of the mouse axes and flips y: a movement of
        // TOUCH_AXIS_Y_PIXELS in y gives -1.
        return {delta.x / TOUCH_AXIS_X_PIXELS, -delta.y / TOUCH_AXIS_Y_PIXELS, 0.0f};
    }
    return {input.GetAxis("Mouse X"), input.GetAxis("Mouse Y"), 0.0f};
}

} // namespace ov::main
