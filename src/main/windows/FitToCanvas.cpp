/*
 * Compares the room the panel needs with its canvas on enabling and on each update, then either
 * restores its laid-out place or centres and scales it.
 */
#include "main/windows/FitToCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace ov::main {

void FitToCanvas::Fit() {
    engine::RectTransform& rect = engine::RectTransform::Of(gameObject());
    const engine::Canvas* canvas = rect.RootCanvas();
    if (canvas == nullptr) {
        return;
    }
    // Taken once, before the first move; later passes could read the zero set below instead.
    if (!_laidOutAt) {
        _laidOutAt = rect.anchoredPosition;
    }
    const glm::vec2 room = canvas->CanvasSize() - glm::vec2{2.0f * MARGIN};
    // A shift uses up room on one side only, so it counts twice: height 1000 shifted by 50 needs
    // 1100.
    const glm::vec2 needed = rect.sizeDelta + 2.0f * glm::abs(*_laidOutAt);
    if (needed.x <= room.x && needed.y <= room.y) {
        rect.anchoredPosition = *_laidOutAt;
        rect.transform().SetLocalScale(glm::vec3{1.0f});
        return;
    }
    const float scale = std::min(room.x / rect.sizeDelta.x, room.y / rect.sizeDelta.y);
    rect.anchoredPosition = {0.0f, 0.0f};
    rect.transform().SetLocalScale(glm::vec3{scale, scale, 1.0f});
}

} // namespace ov::main
