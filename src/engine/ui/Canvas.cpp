/*
 * Works out how many screen pixels one canvas unit covers, which the canvas's size and text raster
 * scale derive from. Screen-space canvases get it from the screen and reference resolutions alone.
 * World-space ones project their position through the main camera and use the depth, so scale and
 * visibility follow the camera. Both paths read the screen through UiScreen.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScreenInfo UiScreen(const Engine& engine) {
    if (auto* render = engine.GetSystem<RenderSystem>()) {
        return render->Screen();
    }
    return ScreenInfo{};
}

// Taking the smaller ratio keeps both reference sides on screen: 1080x2400 against 1080x1920 gives
// min(1, 1.25) = 1. An empty screen or reference gives 1, which avoids dividing by zero.
float Canvas::ScaleFor(const ScreenInfo& screen, const glm::vec2& reference) {
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.pixelWidth <= 0 || screen.pixelHeight <= 0) {
        return 1.0f;
    }
    return std::min(static_cast<float>(screen.pixelWidth) / reference.x,
                    static_cast<float>(screen.pixelHeight) / reference.y);
}

ScreenInfo Canvas::Screen() const {
    return UiScreen(gameObject().engine());
}

void Canvas::SetWorldSpace(const glm::vec2& size, float unitsPerPixel) {
    renderMode = CanvasRenderMode::WORLD_SPACE;
    worldUnitsPerPixel = unitsPerPixel;
    RectTransform& rect = RectTransform::Of(gameObject());
    rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.5f);
    rect.anchoredPosition = glm::vec2(0.0f);
    rect.sizeDelta = size;
}

Camera* Canvas::ViewCamera() const {
    const std::int64_t frame = gameObject().engine().time().FrameCount();
    // The weak pointer only ever holds a Camera, so the cast below is sound. A null result is not
    // cached: without a camera, each call searches again.
    if (frame == _cameraFrame) {
        auto cached = _camera.lock();
        if (cached && !cached->IsDestroyed() && cached->IsActiveAndEnabled()) {
            return static_cast<Camera*>(cached.get());
        }
    }
    Camera* camera = Camera::Main();
    _camera = camera ? camera->weak_from_this() : std::weak_ptr<Component>();
    _cameraFrame = frame;
    return camera;
}

glm::vec3 Canvas::WorldScreenPoint() const {
    Camera* camera = ViewCamera();
    if (camera == nullptr) {
        return glm::vec3(0.0f);
    }
    return camera->WorldToScreenPoint(transform().Position());
}

bool Canvas::IsVisible() const {
    if (!IsWorldSpace()) {
        return true;
    }
    Camera* camera = ViewCamera();
    if (camera == nullptr) {
        return false;
    }
    const float depth = WorldScreenPoint().z;
    return depth > camera->nearClipPlane && depth < camera->farClipPlane && ScaleFactor() > 0.0f;
}

float Canvas::ScaleFactor() const {
    if (!IsWorldSpace()) {
        const ScreenInfo screen = Screen();
        if (turnsWithLandscape && screen.pixelWidth > screen.pixelHeight) {
            return ScaleFor(screen, {referenceResolution.y, referenceResolution.x});
        }
        return ScaleFor(screen, referenceResolution);
    }
    Camera* camera = ViewCamera();
    const float depth = WorldScreenPoint().z;
    // Stopping at the near plane also keeps a zero depth out of the division below.
    if (camera == nullptr || depth <= camera->nearClipPlane) {
        return 0.0f;
    }
    // Pixels one world unit measures at that depth: the screen's height over the view's height there.
    const float viewHeight = 2.0f * depth * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    // With a 60 degree view at depth 10 the view is about 11.55 units high, so 0.01 units per
    // pixel on a 1920 pixel high screen gives about 1.66.
    const float scale = worldUnitsPerPixel * static_cast<float>(Screen().pixelHeight) / viewHeight;
    return std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
}

float Canvas::RasterScale() const {
    const float scale = ScaleFactor();
    if (!IsWorldSpace() || scale <= 0.0f) {
        return scale;
    }
    // A scale of 0.7 has log2 of about -0.515, which rounds up to -0.5 and gives about 0.707.
    return std::exp2(std::ceil(std::log2(scale) * 4.0f) / 4.0f);
}

glm::vec2 Canvas::CanvasSize() const {
    const ScreenInfo screen = Screen();
    const float scale = ScaleFactor();
    return {static_cast<float>(screen.pixelWidth) / scale, static_cast<float>(screen.pixelHeight) / scale};
}

// Stretches whatever the render mode, so SetWorldSpace must come after this or its centred anchors
// are overwritten.
void Canvas::Awake() {
    RectTransform::Of(gameObject()).Stretch();
}

} // namespace engine
