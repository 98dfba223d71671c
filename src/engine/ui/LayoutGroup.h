#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class RectTransform;

struct RectPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

enum class ChildAlignment {
    UPPER_LEFT,
    UPPER_CENTER,
    UPPER_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    LOWER_LEFT,
    LOWER_CENTER,
    LOWER_RIGHT
};

// Lines up the active children along one axis, in hierarchy order, inside the padding. Children keep their
// own size unless the group controls it (then they get their preferred size, and with force-expand they also
// share the spare room along the line and fill the cross axis). The UI system applies it every frame before
// drawing; children are placed by their top-left corner.
class LayoutGroup : public Component {
public:
    RectPadding padding;
    float spacing = 0.0f;
    ChildAlignment childAlignment = ChildAlignment::UPPER_LEFT;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    // 0 for a row, 1 for a column.
    int Axis() const { return _axis; }
    void ApplyLayout();
    // Padding plus the children's preferred sizes and spacing along the line; the largest child across it.
    glm::vec2 PreferredSize();

protected:
    explicit LayoutGroup(int axis) : _axis(axis) {}

private:
    std::vector<RectTransform*> LayoutChildren() const;
    // Width a child is laid out in, for children whose height depends on it (wrapped text).
    float ChildWidthHint(RectTransform& child, float innerWidth) const;

    int _axis;
};

} // namespace engine
