#pragma once

#include "engine/core/Component.h"
#include "engine/render/Renderer2D.h"

#include <glm/glm.hpp>

namespace engine {

class Canvas;

// Maps a widget's local rectangle (0..width, 0..height in canvas units) to screen pixels. UI rectangles have
// no rotation, so per-axis scale and offset are enough.
struct UiAffine {
    glm::vec2 scale{1.0f};
    glm::vec2 offset{0.0f};
    glm::vec2 Apply(const glm::vec2& local) const { return local * scale + offset; }
};

// The rectangle of a UI object, laid out inside its parent's rectangle (or the canvas for a root).
// Everything is y down like the screen: anchor (0,0) is the parent's top-left corner, (1,1) its bottom-right,
// and a positive anchoredPosition.y moves down. Lengths are canvas units (reference pixels of 1080x1920).
// The object's Transform still counts on top of the layout: its local position is an extra offset in canvas
// units and its local scale scales the rectangle about the pivot, so move and scale tweens work on widgets.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // The object's RectTransform, added if it has none yet.
    static RectTransform& Of(GameObject& object);

    // Corner offsets from the anchors: offsetMin is the top-left corner relative to anchorMin, offsetMax the
    // bottom-right corner relative to anchorMax. Setting one keeps the other corner in place.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsetMin(const glm::vec2& offset);
    void SetOffsetMax(const glm::vec2& offset);

    // Fills the parent: anchors at the corners, no offsets.
    void Stretch();
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    // Width (axis 0) or height (axis 1) in canvas units whatever the anchors.
    void SetSize(int axis, float size);

    // Size of the parent's rectangle, or of the canvas for a root.
    glm::vec2 ParentSize() const;
    // Own size in canvas units, before the Transform's scale.
    glm::vec2 Size() const;
    UiAffine LocalToScreen() const;
    // Where the widget is drawn, in screen pixels.
    ScreenRect GetScreenRect() const;
    glm::vec2 ScreenCenter() const;
    // Screen pixels per canvas unit of the canvas this widget is on (Transform scales not included); for a
    // world-space canvas the scale its texts are rasterised at.
    float CanvasScale() const;

    RectTransform* ParentRect() const;
    // The canvas at the root of this widget's hierarchy, if any.
    Canvas* RootCanvas() const;

private:
    UiAffine ParentToScreen() const;
    // The canvas when this is the root of a world-space canvas.
    Canvas* WorldCanvasRoot() const;
};

} // namespace engine
