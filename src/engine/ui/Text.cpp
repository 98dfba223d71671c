/*
 * Turns a text and its style fields into a texture and a quad. Nothing marks the widget as
 * changed: each call builds a key from the current fields, and LayoutFor or Rasterise redoes its
 * work only when that key differs from the stored one. DrawnKey settles the pixel size, shrinking
 * if allowed, Rasterise fills the texture from the resulting layout, and Populate emits it at the
 * place DrawnRect computes. PreferredSize measures through two caches of its own, so measuring
 * does not evict the drawn layout.
 */
#include "engine/ui/Text.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Converts canvas units to pixels: fontSize 36 at a canvas scale of 1.5 gives pixelSize 54. A
// field that affects the layout has to be part of the key, or changing it would leave a stale
// layout in use.
Text::Key Text::MakeKey(float widthUnits, bool wrapped) const {
    const float scale = rectTransform().CanvasScale();
    Key key;
    key.text = _text;
    key.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    // 0 means no width limit to Build, so a wrapped text in a tiny rectangle gets at least 1. The
    // 0.01 absorbs float error: a product of 299.995 still counts as 300 pixels, not 299.
    key.maxWidth = wrapped ? std::max(1, static_cast<int>(std::floor(widthUnits * scale + 0.01f))) : 0;
    key.bold = bold;
    key.richText = richText;
    key.lineSpacing = lineSpacing;
    return key;
}

// The returned reference points into the cache, so it holds only until the next call that passes
// the same cache with a different key.
const TextLayout& Text::LayoutFor(const Key& key, CachedLayout& cache) {
    if (!cache.valid || !(cache.key == key)) {
        const std::vector<TextRun> runs = key.richText
                                              ? ParseRichText(key.text, key.bold)
                                              : std::vector<TextRun>{TextRun{key.text, key.bold, {}, {}}};
        cache.layout = TextLayout::Build(runs, key.pixelSize, key.maxWidth, key.lineSpacing);
        // Set after Build has returned, so an exception there leaves the previous key and layout
        // matching each other.
        cache.key = key;
        cache.valid = true;
    }
    return cache.layout;
}

glm::ivec2 Text::RectPixels() const {
    const RectTransform& rt = rectTransform();
    const glm::vec2 size = rt.Size() * rt.CanvasScale();
    return {static_cast<int>(std::floor(size.x + 0.01f)), static_cast<int>(std::floor(size.y + 0.01f))};
}

// A pixel of slack: rounding of the rectangle must not count as an overflow.
bool Text::FitsIn(const TextLayout& layout, const glm::ivec2& rectPixels, bool wrapped) {
    // A wrapped layout needs no width check, since Build already broke its lines at maxWidth and
    // reports a split word in brokeWord. With a rectangle 100 pixels high, a layout of 101 still
    // fits and one of 102 does not.
    return !layout.brokeWord && layout.height <= rectPixels.y + 1 &&
           (wrapped || layout.width <= rectPixels.x + 1);
}

Text::Key Text::DrawnKey() {
    Key key = MakeKey(rectTransform().Size().x, wrap);
    // Shrinking is off at 0 or below, and a minimum at or above fontSize leaves no range to
    // search.
    if (minFontSize <= 0.0f || minFontSize >= fontSize) {
        return key;
    }
    const FitKey fit{key, RectPixels(),
                     std::max(1, static_cast<int>(std::lround(minFontSize * rectTransform().CanvasScale())))};
    // The search builds a layout per size, so it runs again only when the key, the rectangle or
    // the minimum changes. A fitted size of 0 means that no search has run yet.
    if (!(_fitKey == fit) || _fittedPixelSize == 0) {
        _fitKey = fit;
        // The fallback when no larger size fits; the minimum itself is not tested, so the text may
        // still overflow at it.
        _fittedPixelSize = fit.minPixelSize;
        CachedLayout trial;
        // From the largest size down, so the first hit is the largest that fits. With 40 and a
        // minimum of 30 it tries 40 to 31, then settles for 30. Only pixelSize varies; maxWidth
        // stays, as the rectangle does not shrink with the font.
        for (int size = key.pixelSize; size > fit.minPixelSize; --size) {
            Key smaller = key;
            smaller.pixelSize = size;
            if (FitsIn(LayoutFor(smaller, trial), fit.rectPixels, wrap)) {
                _fittedPixelSize = size;
                break;
            }
        }
    }
    key.pixelSize = _fittedPixelSize;
    return key;
}

// Judges the text after shrinking, so false means that even the size chosen by DrawnKey overflows.
bool Text::Fits() {
    const Key key = DrawnKey();
    return FitsIn(LayoutFor(key, _layout), RectPixels(), wrap);
}

float Text::DrawnFontSize() {
    // Undoes the canvas scale on the rounded pixel size, so the result can differ slightly from
    // fontSize without any shrinking: 36.1 at scale 1.5 becomes 54 pixels, which reads back as 36.
    return static_cast<float>(DrawnKey().pixelSize) / rectTransform().CanvasScale();
}

const Texture* Text::Rasterise() {
    const Key key = DrawnKey();
    const TextLayout& layout = LayoutFor(key, _layout);
    if (layout.width <= 0 || layout.height <= 0) {
        // Dropping the texture also forces a new raster once there is text again, even if the key
        // equals the last one drawn.
        _texture.reset();
        return nullptr;
    }
    // Alpha is fixed at 1 so that a fade does not change the compared colour; Populate applies the
    // real alpha through the tint.
    const glm::vec4 color{_color.r, _color.g, _color.b, 1.0f};
    if (!_texture || !(_rasterKey == key) || _rasterAlign != horizontalAlign || _rasterColor != color) {
        auto pixels = layout.Rasterise(key.pixelSize, horizontalAlign, color);
        if (_texture) {
            // Refills the existing Texture object, so pointers returned earlier stay valid across
            // a change of text.
            _texture->Update(layout.width, layout.height, std::move(pixels));
        } else {
            _texture = std::make_shared<Texture>(layout.width, layout.height, std::move(pixels));
        }
        _rasterKey = key;
        _rasterAlign = horizontalAlign;
        _rasterColor = color;
        ++_rasterCount;
    }
    return _texture.get();
}

int Text::LineCount() {
    const Key key = DrawnKey();
    return static_cast<int>(LayoutFor(key, _layout).lines.size());
}

glm::ivec2 Text::RasterSize() {
    const Key key = DrawnKey();
    const TextLayout& layout = LayoutFor(key, _layout);
    return {layout.width, layout.height};
}

ScreenRect Text::DrawnScreenRect() {
    const glm::ivec2 size = RasterSize();
    return DrawnRect(size.x, size.y);
}

ScreenRect Text::DrawnRect(int width, int height) const {
    RectTransform& rt = rectTransform();
    const ScreenRect rect = rt.GetScreenRect();
    // The texture is made at the canvas scale; the Transform's own scale (a growing window) only stretches
    // it.
    const glm::vec2 stretch = rt.LocalToScreen().scale / rt.CanvasScale();
    const float w = static_cast<float>(width) * stretch.x;
    const float h = static_cast<float>(height) * stretch.y;
    float x = rect.x;
    if (horizontalAlign == TextHorizontalAlign::CENTER) {
        // The offset goes negative when the text is larger than the rectangle, spilling it evenly
        // to both sides: 300 in a width of 200 starts 50 to the left.
        x += (rect.w - w) * 0.5f;
    } else if (horizontalAlign == TextHorizontalAlign::RIGHT) {
        x += rect.w - w;
    }
    float y = rect.y;
    if (verticalAlign == TextVerticalAlign::MIDDLE) {
        y += (rect.h - h) * 0.5f;
    } else if (verticalAlign == TextVerticalAlign::BOTTOM) {
        y += rect.h - h;
    }
    // Only the position is rounded. A whole-pixel origin keeps unstretched glyphs aligned with the
    // screen's pixels, while the size keeps its exact stretch.
    return ScreenRect{std::round(x), std::round(y), w, h};
}

std::vector<Text::LinkRect> Text::LinkRects() {
    const Key key = MakeKey(rectTransform().Size().x, wrap);
    const TextLayout& layout = LayoutFor(key, _layout);
    const ScreenRect drawn = DrawnRect(layout.width, layout.height);
    // Screen pixels per layout pixel: a layout 300 wide drawn 600 wide gives 2, so an area at x 10
    // lands 20 from the drawn left edge. An empty layout gets 0 instead of a division by zero.
    const float scaleX = layout.width > 0 ? drawn.w / static_cast<float>(layout.width) : 0.0f;
    const float scaleY = layout.height > 0 ? drawn.h / static_cast<float>(layout.height) : 0.0f;
    std::vector<LinkRect> rects;
    for (const TextLayout::LinkArea& area : layout.LinkAreas(horizontalAlign)) {
        rects.push_back({area.link, ScreenRect{drawn.x + static_cast<float>(area.x) * scaleX,
                                               drawn.y + static_cast<float>(area.y) * scaleY,
                                               static_cast<float>(area.width) * scaleX,
                                               static_cast<float>(area.height) * scaleY}});
    }
    return rects;
}

std::optional<std::string> Text::FindLinkAt(const glm::vec2& screenPoint) {
    for (const LinkRect& link : LinkRects()) {
        if (link.rect.Contains(screenPoint.x, screenPoint.y)) {
            return link.link;
        }
    }
    return std::nullopt;
}

void Text::Populate(std::vector<UiDrawItem>& out) {
    const Texture* texture = Rasterise();
    if (!texture) {
        return;
    }
    const ScreenRect drawn = DrawnRect(texture->Width(), texture->Height());
    const glm::vec4 draw = DrawColor();
    // The text's colour is already in the pixels, so the tint takes its RGB from the state tint
    // alone; multiplying by the colour again would darken it. The clip stays empty here because
    // UISystem fills it in after Populate.
    out.push_back(UiDrawItem{drawn, texture, glm::vec4(_stateTint.r, _stateTint.g, _stateTint.b, draw.a),
                             ScreenRect{0.0f, 0.0f, 1.0f, 1.0f}, std::nullopt, 0.0f});
}

std::optional<glm::vec2> Text::PreferredSize(float width) {
    const float scale = rectTransform().CanvasScale();
    // Both measures use the full fontSize, not the shrunk size, and are divided by the scale to
    // return canvas units.
    const Key unwrapped = MakeKey(0.0f, false);
    const float preferredWidth = static_cast<float>(LayoutFor(unwrapped, _unwrappedMeasure).width) / scale;
    // Without a positive width there is nothing to wrap to, so the height then counts only the
    // lines made by newlines.
    const Key wrapped = MakeKey(width, wrap && width > 0.0f);
    const float preferredHeight = static_cast<float>(LayoutFor(wrapped, _wrappedMeasure).height) / scale;
    return glm::vec2(preferredWidth, preferredHeight);
}

} // namespace engine
