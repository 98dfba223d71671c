/*
 * Combines a graphic's own settings with the canvas groups above it at the time of the call, so a
 * changed group needs no notification.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

glm::vec4 Graphic::DrawColor() const {
    // Channels multiply, so a white tint changes nothing.
    glm::vec4 color = _color * _stateTint;
    color.a *= CanvasGroup::AlphaFor(gameObject());
    return color;
}

bool Graphic::IsRaycastable() const {
    return raycastTarget && IsActiveAndEnabled() && CanvasGroup::BlocksRaycastsFor(gameObject());
}

} // namespace engine
