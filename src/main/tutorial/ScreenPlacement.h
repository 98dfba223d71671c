#pragma once

#include "engine/render/Renderer2D.h"

#include <glm/glm.hpp>

#include <optional>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace ov::main {

// Where scene objects and world points stand on screen, for views that point at them.
class ScreenPlacement {
public:
    // Screen pixels of a world point through the main camera; none without a camera or behind it.
    static std::optional<glm::vec2> OfWorldPoint(const glm::vec3& worldPoint);
    // The rectangle of an interface element, none for an object of the 3D scene.
    static std::optional<engine::ScreenRect> OfElement(engine::GameObject& object);
    // Puts a rectangle anchored at the canvas's top-left so its pivot stands on the screen point.
    static void Place(engine::RectTransform& rect, const glm::vec2& screenPoint);
};

} // namespace ov::main
