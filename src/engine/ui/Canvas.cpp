#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

ScreenInfo UiScreen(const Engine& engine) {
    if (auto* render = engine.GetSystem<RenderSystem>()) {
        return render->Screen();
    }
    return ScreenInfo{};
}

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

float Canvas::ScaleFactor() const {
    return ScaleFor(Screen(), referenceResolution);
}

glm::vec2 Canvas::CanvasSize() const {
    const ScreenInfo screen = Screen();
    const float scale = ScaleFactor();
    return {static_cast<float>(screen.pixelWidth) / scale, static_cast<float>(screen.pixelHeight) / scale};
}

void Canvas::Awake() {
    RectTransform::Of(gameObject()).Stretch();
}

} // namespace engine
