/*
 * Converts world points and interface elements to screen pixels, and screen pixels back to canvas
 * units for placing a rectangle.
 */
#include "main/tutorial/ScreenPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace ov::main {

std::optional<glm::vec2> ScreenPlacement::OfWorldPoint(const glm::vec3& worldPoint) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(worldPoint);
    // At or behind the camera's plane, x and y mean nothing on screen.
    if (screen.z <= 0.0f) {
        return std::nullopt;
    }
    return glm::vec2(screen.x, screen.y);
}

std::optional<engine::ScreenRect> ScreenPlacement::OfElement(engine::GameObject& object) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return std::nullopt;
    }
    return rect->GetScreenRect();
}

void ScreenPlacement::Place(engine::RectTransform& rect, const glm::vec2& screenPoint) {
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    // With a scale of 2, pixel (400, 300) becomes (200, 150); the pivot is left as the caller set
    // it.
    rect.anchoredPosition = screenPoint / rect.CanvasScale();
}

} // namespace ov::main
