#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Texture;

enum class TextVerticalAlign { TOP, MIDDLE, BOTTOM };

// A text widget drawn with SDL2_ttf. The text is laid out and rasterised into a texture at the screen's pixel
// size only when something that shapes it changes (text, size, style, colour, width, canvas scale); frames
// in between draw the same texture, and fades only change the quad's alpha.
class Text : public Graphic {
public:
    static constexpr float DEFAULT_FONT_SIZE = 36.0f;

    // Canvas units (reference pixels).
    float fontSize = DEFAULT_FONT_SIZE;
    bool bold = false;
    TextHorizontalAlign horizontalAlign = TextHorizontalAlign::LEFT;
    TextVerticalAlign verticalAlign = TextVerticalAlign::TOP;
    // Breaks lines to fit the rectangle's width; otherwise only at newlines.
    bool wrap = true;
    // Reads <b>, <color> and <link> tags; otherwise shows them as written.
    bool richText = true;
    float lineSpacing = 1.0f;
    // Above 0: a text that does not fit its rectangle at fontSize (more lines than the height holds, or a
    // word wider than the width) is drawn at the largest size down to this one at which it fits.
    float minFontSize = 0.0f;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    // The texture for the current state, rasterised again only when needed; nullptr for empty text.
    const Texture* Rasterise();
    // How many times the text has been rasterised.
    int RasterCount() const { return _rasterCount; }
    // Lines of the current layout.
    int LineCount();
    // Pixel size of the current layout's texture.
    glm::ivec2 RasterSize();
    // Whether the text as drawn stays inside its rectangle with every word whole on one line.
    bool Fits();
    // Where the text's lines are drawn on screen, in screen pixels (inside its rectangle when it fits).
    ScreenRect DrawnScreenRect();
    // Canvas units of the size the text is drawn at: fontSize, or less when it was shrunk to fit.
    float DrawnFontSize();

    // A stretch of a link on screen, in screen pixels.
    struct LinkRect {
        std::string link;
        ScreenRect rect;
    };
    // Every link's glyph rectangles where the text is drawn now, one per stretch of a line.
    std::vector<LinkRect> LinkRects();
    // The link whose glyph rectangle holds the screen point; none beside every link.
    std::optional<std::string> FindLinkAt(const glm::vec2& screenPoint);

    void Populate(std::vector<UiDrawItem>& out) override;
    // Width: the widest line without wrapping; height: the lines when wrapped to `width`.
    std::optional<glm::vec2> PreferredSize(float width) override;

private:
    struct Key {
        std::string text;
        int pixelSize = 0;
        int maxWidth = 0;
        bool bold = false;
        bool richText = true;
        float lineSpacing = 1.0f;
        bool operator==(const Key&) const = default;
    };

    struct CachedLayout {
        Key key;
        TextLayout layout;
        bool valid = false;
    };

    // The key the text is drawn with: at its rectangle's width, shrunk to fit when minFontSize asks so.
    struct FitKey {
        Key key;
        glm::ivec2 rectPixels{0};
        int minPixelSize = 0;
        bool operator==(const FitKey&) const = default;
    };

    Key MakeKey(float widthUnits, bool wrapped) const;
    Key DrawnKey();
    glm::ivec2 RectPixels() const;
    static bool FitsIn(const TextLayout& layout, const glm::ivec2& rectPixels, bool wrapped);
    // Where a layout of that pixel size is drawn in the rectangle, by the alignments.
    ScreenRect DrawnRect(int width, int height) const;
    static const TextLayout& LayoutFor(const Key& key, CachedLayout& cache);

    std::string _text;
    // The layout drawn (wrapped to the rectangle), and the two that measure the preferred size for layouts.
    CachedLayout _layout;
    CachedLayout _unwrappedMeasure;
    CachedLayout _wrappedMeasure;
    FitKey _fitKey;
    int _fittedPixelSize = 0;
    Key _rasterKey;
    TextHorizontalAlign _rasterAlign = TextHorizontalAlign::LEFT;
    glm::vec4 _rasterColor{-1.0f};
    std::shared_ptr<Texture> _texture;
    int _rasterCount = 0;
};

} // namespace engine
