#pragma once

#include "engine/core/Component.h"
#include "engine/render/ScreenInfo.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>

namespace engine {

class Camera;
class Engine;

enum class CanvasRenderMode {
    SCREEN_SPACE_OVERLAY,
    // A card standing at its object's position in the 3D scene (a bush's slot in the garden).
    WORLD_SPACE
};

// A screen-space overlay canvas on a root object. Layouts are authored for the portrait reference resolution
// and scaled to fit: the scale is the smaller of width/1080 and height/1920, so the whole reference layout is
// always on screen and the longer side gains canvas units (a wider phone shows more width, a taller one more
// height) for stretched anchors to use. Canvases draw in increasing sort order; equal ones in creation order.
//
// A world-space canvas is a card of its rectangle's size (sizeDelta, in canvas units) whose pivot stands at
// its object's world position. It faces the main camera (it is drawn parallel to the screen) and measures
// worldUnitsPerPixel world units per canvas unit, so it shrinks with distance as a 3D object of that size
// would. World-space canvases are drawn over the 3D scene, farther ones first, and under every screen-space
// canvas; one behind the camera is neither drawn nor hit. Its widgets take taps like any others.
class Canvas : public Component {
public:
    static constexpr float REFERENCE_WIDTH = 1080.0f;
    static constexpr float REFERENCE_HEIGHT = 1920.0f;

    int sortOrder = 0;
    glm::vec2 referenceResolution{REFERENCE_WIDTH, REFERENCE_HEIGHT};
    // On a landscape screen the reference turns with it (the scale is the smaller of width/1920 and
    // height/1080), so what is laid out on this canvas is sized by the screen's shorter side, as on a phone
    // of that width, instead of shrinking to a column of the screen's height.
    bool turnsWithLandscape = false;
    CanvasRenderMode renderMode = CanvasRenderMode::SCREEN_SPACE_OVERLAY;
    float worldUnitsPerPixel = 0.01f;

    static float ScaleFor(const ScreenInfo& screen, const glm::vec2& reference);

    // Makes this a world-space card of the given size in canvas units, its pivot in the middle.
    void SetWorldSpace(const glm::vec2& size, float unitsPerPixel);
    bool IsWorldSpace() const { return renderMode == CanvasRenderMode::WORLD_SPACE; }
    // Screen pixels per canvas unit; for a world-space canvas at its current distance from the main camera
    // (0 when it is not in front of it).
    float ScaleFactor() const;
    // The pixels per canvas unit texts are rasterised at: the scale factor, for world-space canvases
    // rounded up to steps of a fourth of an octave, so a moving camera does not rasterise them every frame.
    float RasterScale() const;
    // A world-space canvas in front of the main camera, or any screen-space canvas.
    bool IsVisible() const;
    // Where a world-space canvas's pivot is on screen (pixels), and its distance along the camera's forward.
    glm::vec3 WorldScreenPoint() const;
    // The canvas rectangle in canvas units: the screen divided by the scale factor.
    glm::vec2 CanvasSize() const;
    ScreenInfo Screen() const;

    void Awake() override;

private:
    // The main camera, looked up once a frame: finding it walks every object, and every widget of a card
    // asks for it. A camera destroyed or disabled since is looked up again at once.
    Camera* ViewCamera() const;

    mutable std::weak_ptr<Component> _camera;
    mutable std::int64_t _cameraFrame = -1;
};

// The screen the UI lays out on: the render system's when there is one, else the default portrait window.
ScreenInfo UiScreen(const Engine& engine);

} // namespace engine
