/*
 * Measures a group's children and writes their rectangles. PreferredSize and ApplyLayout both
 * start from the children LayoutChildren accepts and measure them with PreferredSizeOf, which
 * calls PreferredSize again for a nested group, so measuring goes down the tree. Placing goes just
 * one level deep, so an outer group has to be applied before an inner one for the inner one to see
 * its new size. Indexing vectors by _axis and 1 - _axis lets the same code serve rows and columns.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

// Depends on the enum being declared row by row: MIDDLE_RIGHT is 5, so column 2 and row 1 give (1,
// 0.5).
glm::vec2 AlignmentFactors(ChildAlignment alignment) {
    const int index = static_cast<int>(alignment);
    // Three columns and three rows of anchors.
    const int column = index % 3;
    const int row = index / 3;
    return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

} // namespace

// Inactive and destroyed children are left out before anything is counted, so they take neither
// room nor spacing.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : transform().Children()) {
        GameObject& object = child->gameObject();
        if (!object.ActiveSelf() || object.IsDestroyed()) {
            continue;
        }
        if (auto* rect = object.GetComponent<RectTransform>()) {
            children.push_back(rect);
        }
    }
    return children;
}

// In a row the width is itself being worked out, so the child's current width is the hint there.
float LayoutGroup::ChildWidthHint(RectTransform& child, float innerWidth) const {
    if (childControlWidth && (_axis == 1)) {
        return innerWidth;
    }
    return child.Size().x;
}

glm::vec2 LayoutGroup::PreferredSize() {
    const std::vector<RectTransform*> children = LayoutChildren();
    const glm::vec2 pad{padding.left + padding.right, padding.top + padding.bottom};
    const float innerWidth = std::max(0.0f, RectTransform::Of(gameObject()).Size().x - pad.x);
    const int cross = 1 - _axis;
    glm::vec2 result{0.0f};
    for (RectTransform* child : children) {
        const glm::vec2 preferred = PreferredSizeOf(*child, ChildWidthHint(*child, innerWidth));
        const bool controlMain = _axis == 0 ? childControlWidth : childControlHeight;
        const bool controlCross = cross == 0 ? childControlWidth : childControlHeight;
        const float main = controlMain ? preferred[_axis] : child->Size()[_axis];
        const float across = controlCross ? preferred[cross] : child->Size()[cross];
        result[_axis] += main;
        result[cross] = std::max(result[cross], across);
    }
    // Gaps lie between children: three children with spacing 10 add 20.
    if (children.size() > 1) {
        result[_axis] += spacing * static_cast<float>(children.size() - 1);
    }
    return result + pad;
}

void LayoutGroup::ApplyLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) {
        return;
    }
    RectTransform& self = RectTransform::Of(gameObject());
    const glm::vec2 size = self.Size();
    const glm::vec2 padStart{padding.left, padding.top};
    const glm::vec2 inner = glm::max(
        glm::vec2(0.0f), size - glm::vec2(padding.left + padding.right, padding.top + padding.bottom));
    const int cross = 1 - _axis;
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};

    std::vector<glm::vec2> sizes;
    sizes.reserve(children.size());
    // The early return for no children keeps the unsigned size() - 1 from wrapping round.
    float total = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* child : children) {
        const glm::vec2 preferred = PreferredSizeOf(*child, ChildWidthHint(*child, inner.x));
        glm::vec2 childSize = child->Size();
        if (control[_axis]) {
            childSize[_axis] = preferred[_axis];
        }
        if (control[cross]) {
            childSize[cross] = expand[cross] ? inner[cross] : std::min(preferred[cross], inner[cross]);
        }
        total += childSize[_axis];
        sizes.push_back(childSize);
    }
    // With 300 units inside, three children and a total of 240, each child grows by 20. The total
    // then equals the inner length, which leaves the alignment below nothing to shift.
    if (control[_axis] && expand[_axis] && total < inner[_axis]) {
        const float share = (inner[_axis] - total) / static_cast<float>(children.size());
        for (glm::vec2& childSize : sizes) {
            childSize[_axis] += share;
        }
        total = inner[_axis];
    }

    const glm::vec2 align = AlignmentFactors(childAlignment);
    // Children too long for the line start at the padding whatever the alignment, because the
    // spare room stops at zero. The cross axis has no such limit: a centred child of 140 in 100
    // units starts 20 before the padding.
    float cursor = padStart[_axis] + std::max(0.0f, inner[_axis] - total) * align[_axis];
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const glm::vec2 childSize = sizes[i];
        glm::vec2 topLeft;
        topLeft[_axis] = cursor;
        topLeft[cross] = padStart[cross] + (inner[cross] - childSize[cross]) * align[cross];
        // With both anchors on the parent's top-left corner, sizeDelta is the size itself and
        // anchoredPosition is where the pivot lies: left edge 10, width 100 and pivot 0.5 give 60.
        child.anchorMin = glm::vec2(0.0f);
        child.anchorMax = glm::vec2(0.0f);
        child.sizeDelta = childSize;
        child.anchoredPosition = topLeft + childSize * child.pivot;
        cursor += childSize[_axis] + spacing;
    }
}

} // namespace engine
