#pragma once

#include "engine/core/Component.h"
#include "engine/render/ScreenInfo.h"

#include <glm/glm.hpp>

namespace engine {

class Engine;

// A screen-space overlay canvas on a root object. Layouts are authored for the portrait reference resolution
// and scaled to fit: the scale is the smaller of width/1080 and height/1920, so the whole reference layout is
// always on screen and the longer side gains canvas units (a wider phone shows more width, a taller one more
// height) for stretched anchors to use. Canvases draw in increasing sort order; equal ones in creation order.
class Canvas : public Component {
public:
    static constexpr float REFERENCE_WIDTH = 1080.0f;
    static constexpr float REFERENCE_HEIGHT = 1920.0f;

    int sortOrder = 0;
    glm::vec2 referenceResolution{REFERENCE_WIDTH, REFERENCE_HEIGHT};

    static float ScaleFor(const ScreenInfo& screen, const glm::vec2& reference);

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas rectangle in canvas units: the screen divided by the scale factor.
    glm::vec2 CanvasSize() const;
    ScreenInfo Screen() const;

    void Awake() override;
};

// The screen the UI lays out on: the render system's when there is one, else the default portrait window.
ScreenInfo UiScreen(const Engine& engine);

} // namespace engine
