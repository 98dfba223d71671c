#pragma once

#include "engine/ui/RichText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class TextHorizontalAlign { LEFT, CENTER, RIGHT };

// Text broken into lines and measured with the real font at one pixel size; everything in screen pixels.
struct TextLayout {
    struct Segment {
        TextRun run;
        int width = 0;
    };
    struct Line {
        std::vector<Segment> segments;
        int width = 0;
    };

    // Where a stretch of a link lies in the layout, in its pixels from the top-left corner.
    struct LinkArea {
        std::string link;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    std::vector<Line> lines;
    int width = 0;  // widest line
    int height = 0; // lines x line height
    int lineHeight = 0;
    // Whether a word wider than a whole line had to be broken between characters.
    bool brokeWord = false;

    // maxWidth <= 0 breaks only at newlines. Words move to the next line when they do not fit (a line may
    // also break after a hyphen inside a word); a word wider than a whole line is broken between characters.
    static TextLayout Build(const std::vector<TextRun>& runs, int pixelSize, int maxWidth, float lineSpacing);

    // RGBA rows top to bottom, width x height; runs without a colour get baseColor, links an underline.
    std::vector<std::uint8_t> Rasterise(int pixelSize, TextHorizontalAlign align,
                                        const glm::vec4& baseColor) const;
    // The glyph rectangles of every link, one per stretch of a line, in reading order.
    std::vector<LinkArea> LinkAreas(TextHorizontalAlign align) const;

private:
    int LineStart(const Line& line, TextHorizontalAlign align) const;
};

} // namespace engine
