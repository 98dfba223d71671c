/*
 * Draws the layer as strips around the hole plus small corner pictures inside it that round it
 * off. The pieces do not overlap, because a translucent tint would show darker where two quads
 * met. Without a hole a single quad covers the area.
 */
#include "engine/ui/CutoutOverlay.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

constexpr int CORNER_PIXELS = 64;

ScreenRect Clipped(const ScreenRect& rect, const ScreenRect& bounds) {
    const float x0 = std::max(rect.x, bounds.x);
    const float y0 = std::max(rect.y, bounds.y);
    const float x1 = std::min(rect.x + rect.w, bounds.x + bounds.w);
    const float y1 = std::min(rect.y + rect.h, bounds.y + bounds.h);
    // Rectangles that do not meet would give a negative size, so it is held at zero.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

} // namespace

const std::shared_ptr<Texture>& CutoutOverlay::CornerTexture() {
    // Built at the first call that needs it and then shared by every overlay.
    static const std::shared_ptr<Texture> corner = [] {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(CORNER_PIXELS) * CORNER_PIXELS * 4, 255);
        for (int y = 0; y < CORNER_PIXELS; ++y) {
            for (int x = 0; x < CORNER_PIXELS; ++x) {
                const float dx = static_cast<float>(CORNER_PIXELS) - (static_cast<float>(x) + 0.5f);
                const float dy = static_cast<float>(CORNER_PIXELS) - (static_cast<float>(y) + 0.5f);
                // Distance from the pixel's centre to the bottom-right corner, less the radius,
                // plus half a pixel. At exactly 64 away this is 0.5, so the edge fades over one
                // pixel; pixel (0,0) is about 89.8 away and clamps to 1, while (63,63) clamps to
                // 0.
                const float outside = std::sqrt(dx * dx + dy * dy) - static_cast<float>(CORNER_PIXELS) + 0.5f;
                pixels[(static_cast<std::size_t>(y) * CORNER_PIXELS + x) * 4 + 3] =
                    static_cast<std::uint8_t>(std::clamp(outside, 0.0f, 1.0f) * 255.0f);
            }
        }
        return std::make_shared<Texture>(CORNER_PIXELS, CORNER_PIXELS, std::move(pixels));
    }();
    return corner;
}

bool CutoutOverlay::IsRaycastLocationValid(const glm::vec2& screenPoint) const {
    // The test uses the hole's full rectangle, so the painted corners let the pointer through as
    // well.
    return !_hole.has_value() || !_hole->Contains(screenPoint.x, screenPoint.y);
}

void CutoutOverlay::Populate(std::vector<UiDrawItem>& out) {
    const ScreenRect area = rectTransform().GetScreenRect();
    const glm::vec4 tint = DrawColor();
    const auto add = [&out, &tint](const ScreenRect& rect, const Texture* texture, const ScreenRect& uv) {
        // A hole touching an edge of the area leaves an empty strip there, which is dropped.
        if (rect.w > 0.0f && rect.h > 0.0f) {
            UiDrawItem item;
            item.rect = rect;
            item.texture = texture;
            item.tint = tint;
            item.uv = uv;
            out.push_back(item);
        }
    };
    const ScreenRect whole{0.0f, 0.0f, 1.0f, 1.0f};
    if (!_hole.has_value()) {
        add(area, nullptr, whole);
        return;
    }
    // For an area of 100x200 at the origin and a hole of 40x60 at (20,50), the strips are 100x50
    // above, 100x90 below from y 110, 20x60 on the left and 40x60 on the right from x 60.
    const ScreenRect hole = Clipped(*_hole, area);
    const float holeRight = hole.x + hole.w;
    const float holeBottom = hole.y + hole.h;
    add({area.x, area.y, area.w, hole.y - area.y}, nullptr, whole);
    add({area.x, holeBottom, area.w, area.y + area.h - holeBottom}, nullptr, whole);
    add({area.x, hole.y, hole.x - area.x, hole.h}, nullptr, whole);
    add({holeRight, hole.y, area.x + area.w - holeRight, hole.h}, nullptr, whole);

    // The radius is converted to pixels to match the hole. Half the smaller side is the limit at
    // which neighbouring corners touch without overlapping.
    const float radius =
        std::min(cornerRadius * rectTransform().CanvasScale(), 0.5f * std::min(hole.w, hole.h));
    if (radius <= 0.0f) {
        return;
    }
    const Texture* corner = CornerTexture().get();
    // The picture is the top-left corner; mirrored texture coordinates give the other three.
    add({hole.x, hole.y, radius, radius}, corner, {0.0f, 0.0f, 1.0f, 1.0f});
    // A uv starting at 1 with width -1 runs from 1 back to 0, which flips the picture left to
    // right.
    add({holeRight - radius, hole.y, radius, radius}, corner, {1.0f, 0.0f, -1.0f, 1.0f});
    add({hole.x, holeBottom - radius, radius, radius}, corner, {0.0f, 1.0f, 1.0f, -1.0f});
    add({holeRight - radius, holeBottom - radius, radius, radius}, corner, {1.0f, 1.0f, -1.0f, -1.0f});
}

} // namespace engine
