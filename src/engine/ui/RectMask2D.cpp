/*
 * Works out the visible area of an object by walking up its ancestors and narrowing the rectangle
 * at each active mask.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

// Spans of 0 to 100 and 120 to 200 would give a width of -20, hence the floor at zero.
ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w);
    const float y1 = std::min(a.y + a.h, b.y + b.h);
    return ScreenRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::optional<ScreenRect> RectMask2D::ClipFor(const GameObject& object) {
    std::optional<ScreenRect> clip;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->Parent()) {
        const GameObject& owner = t->gameObject();
        auto* mask = owner.GetComponent<RectMask2D>();
        auto* rect = owner.GetComponent<RectTransform>();
        if (mask == nullptr || rect == nullptr || !mask->Enabled() || mask->IsDestroyed()) {
            continue;
        }
        const ScreenRect own = rect->GetScreenRect();
        // The first mask sets the clip and later ones can only shrink it, so an empty clip stays
        // empty.
        clip = clip ? Intersect(*clip, own) : own;
    }
    return clip;
}

} // namespace engine
