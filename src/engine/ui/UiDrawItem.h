#pragma once

#include "engine/render/Renderer2D.h"

#include <glm/glm.hpp>

#include <optional>

namespace engine {

class Texture;

// One quad of the UI's draw list, handed to the 2D pass as it is.
struct UiDrawItem {
    ScreenRect rect;
    const Texture* texture = nullptr;
    glm::vec4 tint{1.0f};
    ScreenRect uv{0.0f, 0.0f, 1.0f, 1.0f};
    // The scissor of the masks above the graphic, if any.
    std::optional<ScreenRect> clip;
    // Radians about the quad's centre, clockwise on screen; only the drawing turns, never the hit area.
    float rotation = 0.0f;
};

} // namespace engine
