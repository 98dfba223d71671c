/*
 * Turns anchors, pivot, offsets and the Transform into sizes and screen rectangles. Size and
 * ParentSize call each other up the hierarchy until a root takes its size from the screen, and
 * LocalToScreen likewise builds on the parent's mapping. Nothing is cached, so a changed field
 * counts at the next call, and deep hierarchies cost more per query.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    return object.AddComponent<RectTransform>();
}

glm::vec2 RectTransform::OffsetMin() const {
    return anchoredPosition - sizeDelta * pivot;
}

glm::vec2 RectTransform::OffsetMax() const {
    return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot);
}

// The size shrinks by the change and the pivot moves by its share of it. With pivot 0.5, size 100
// and position 0, moving the offset from -50 to -30 gives size 80 and position 10, so the far
// corner stays at 50.
void RectTransform::SetOffsetMin(const glm::vec2& offset) {
    const glm::vec2 change = offset - OffsetMin();
    sizeDelta -= change;
    anchoredPosition += change * (glm::vec2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(const glm::vec2& offset) {
    const glm::vec2 change = offset - OffsetMax();
    sizeDelta += change;
    anchoredPosition += change * pivot;
}

void RectTransform::Stretch() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    anchoredPosition = glm::vec2(0.0f);
    sizeDelta = glm::vec2(0.0f);
}

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    anchorMin = min;
    anchorMax = max;
}

// Solves Size() for sizeDelta: a wanted 300 in a parent of 400 with anchors at 0 and 1 stores
// -100.
void RectTransform::SetSize(int axis, float size) {
    sizeDelta[axis] = size - ParentSize()[axis] * (anchorMax[axis] - anchorMin[axis]);
}

RectTransform* RectTransform::ParentRect() const {
    Transform* parent = transform().Parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

// An ancestor without a RectTransform ends the climb. Canvases met on the way are passed over, and
// the result is null if the topmost rectangle has none.
Canvas* RectTransform::RootCanvas() const {
    const Transform* t = &transform();
    while (t->Parent() != nullptr && t->Parent()->gameObject().GetComponent<RectTransform>() != nullptr) {
        t = t->Parent();
    }
    return t->gameObject().GetComponent<Canvas>();
}

Canvas* RectTransform::WorldCanvasRoot() const {
    if (ParentRect() != nullptr) {
        return nullptr;
    }
    Canvas* canvas = gameObject().GetComponent<Canvas>();
    return canvas != nullptr && canvas->IsWorldSpace() ? canvas : nullptr;
}

float RectTransform::CanvasScale() const {
    if (Canvas* canvas = RootCanvas()) {
        return canvas->RasterScale();
    }
    return Canvas::ScaleFor(UiScreen(gameObject().engine()),
                            {Canvas::REFERENCE_WIDTH, Canvas::REFERENCE_HEIGHT});
}

// A root on the screen converts pixels to canvas units: 1080 pixels at scale 2 are 540 units.
glm::vec2 RectTransform::ParentSize() const {
    if (RectTransform* parent = ParentRect()) {
        return parent->Size();
    }
    if (WorldCanvasRoot() != nullptr) {
        // A card in the scene has no parent rectangle: its size is its own.
        return glm::vec2(0.0f);
    }
    const ScreenInfo screen = UiScreen(gameObject().engine());
    const float scale = CanvasScale();
    return {static_cast<float>(screen.pixelWidth) / scale, static_cast<float>(screen.pixelHeight) / scale};
}

glm::vec2 RectTransform::Size() const {
    return ParentSize() * (anchorMax - anchorMin) + sizeDelta;
}

UiAffine RectTransform::ParentToScreen() const {
    if (RectTransform* parent = ParentRect()) {
        return parent->LocalToScreen();
    }
    return UiAffine{glm::vec2(CanvasScale()), glm::vec2(0.0f)};
}

UiAffine RectTransform::LocalToScreen() const {
    if (Canvas* world = WorldCanvasRoot()) {
        // The pivot stands where the object's world position is on screen; the object's own scale still
        // counts, so a card can pop.
        const glm::vec3 localScale = transform().LocalScale();
        const glm::vec2 scale = world->ScaleFactor() * glm::vec2(localScale.x, localScale.y);
        const glm::vec3 point = world->WorldScreenPoint();
        // The offset is the top-left corner, so the scaled distance to the pivot is taken off. The
        // card's anchoredPosition and local position fields are not read here.
        return UiAffine{scale, glm::vec2(point.x, point.y) - Size() * pivot * scale};
    }
    const glm::vec2 parentSize = ParentSize();
    const glm::vec2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    const glm::vec2 anchorLo = parentSize * anchorMin;
    const glm::vec2 anchorHi = parentSize * anchorMax;
    const glm::vec3 local = transform().LocalPosition();
    const glm::vec3 localScale = transform().LocalScale();
    const glm::vec2 scale{localScale.x, localScale.y};
    // The pivot's resting point lies between the anchors in proportion to the pivot: anchors at
    // 100 and 300 with pivot 0.5 give 200, before the two offsets are added.
    const glm::vec2 pivotInParent =
        anchorLo + (anchorHi - anchorLo) * pivot + anchoredPosition + glm::vec2(local.x, local.y);
    const UiAffine parent = ParentToScreen();
    // Scaling the distance from the pivot keeps the pivot still: size 100 at pivot point 200 with
    // scale 2 starts at 100 and ends at 300.
    return UiAffine{parent.scale * scale, parent.Apply(pivotInParent - size * pivot * scale)};
}

ScreenRect RectTransform::GetScreenRect() const {
    const UiAffine affine = LocalToScreen();
    const glm::vec2 size = Size() * affine.scale;
    return ScreenRect{affine.offset.x, affine.offset.y, size.x, size.y};
}

glm::vec2 RectTransform::ScreenCenter() const {
    const ScreenRect rect = GetScreenRect();
    return {rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
}

} // namespace engine
