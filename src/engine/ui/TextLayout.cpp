/*
 * Breaks styled runs into lines that fit a pixel width and paints those lines into an RGBA buffer.
 * Build cuts the text into words and spaces and hands them to LineBuilder, which decides where
 * lines end and measures the merged segments. LineStart, LinkAreas and Rasterise then walk the
 * same segments with the same widths, so link areas and glyphs agree. Rasterise needs the pixel
 * size that Build was given, because the stored widths hold for that size only.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/FontCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

int Measure(const TextRun& run, int pixelSize) {
    if (run.text.empty()) {
        return 0;
    }
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(FontCache::Get(run.bold, pixelSize), run.text.c_str(), &w, &h) != 0) {
        throw std::runtime_error(std::string("text cannot be measured: ") + TTF_GetError());
    }
    return w;
}

// Length in bytes of the UTF-8 sequence starting with this byte.
std::size_t CodepointLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    // The high bits of the lead byte give the length: 0xC3 shifted right by 5 is 6, so two bytes;
    // 0xE2 shifted by 4 is 0xE, so three.
    if ((lead >> 5) == 0x6) {
        return 2;
    }
    if ((lead >> 4) == 0xE) {
        return 3;
    }
    if ((lead >> 3) == 0x1E) {
        return 4;
    }
    // A stray continuation byte or an invalid lead counts as one byte, so a caller stepping
    // through the text still moves on.
    return 1;
}

using Word = std::vector<TextRun>;

// Collects pieces for the open line and closes it when the next word does not fit. _width is the
// running sum for the open line and returns to 0 together with _pieces in EndLine. A Word is a
// list of runs because the style may change inside a word.
class LineBuilder {
public:
    LineBuilder(int pixelSize, int maxWidth) : _pixelSize(pixelSize), _maxWidth(maxWidth) {}

    // The space before a word is added only if both stay on the open line, so a wrapped line does
    // not start with a gap. With a limit of 100, 60 used and a space of 8, a word of 30 makes 98
    // and stays; one of 40 makes 108 and moves down.
    void AddWord(const Word& word, const Word& spaceBefore) {
        const int wordWidth = Width(word);
        if (!_pieces.empty()) {
            const int withSpace = _width + Width(spaceBefore) + wordWidth;
            if (_maxWidth <= 0 || withSpace <= _maxWidth) {
                Append(spaceBefore);
                Append(word);
                return;
            }
            EndLine();
        }
        // Reached with an empty line, so a broken word starts at the left edge. Its last part
        // stays on the open line, and following words may join it.
        if (_maxWidth > 0 && wordWidth > _maxWidth) {
            _brokeWord = true;
            BreakLongWord(word);
            return;
        }
        Append(word);
    }

    // Closes the open line even when it holds nothing, which is how blank lines come to exist.
    void EndLine() {
        TextLayout::Line line;
        for (const TextRun& piece : _pieces) {
            // Neighbours of one style become a single segment, so they are rendered in one call
            // and characters split by BreakLongWord are shaped together again.
            if (!line.segments.empty() && line.segments.back().run.SameStyle(piece)) {
                line.segments.back().run.text += piece.text;
            } else {
                line.segments.push_back({piece, 0});
            }
        }
        for (auto& segment : line.segments) {
            // Measured anew after merging, since kerning can make the joined text differ in width
            // from the sum of its pieces.
            segment.width = Measure(segment.run, _pixelSize);
            line.width += segment.width;
        }
        _lines.push_back(std::move(line));
        _pieces.clear();
        _width = 0;
    }

    // Moves the finished lines out, so it is called once, after the last EndLine; pieces on an
    // open line are not included.
    std::vector<TextLayout::Line> Take() { return std::move(_lines); }
    bool BrokeWord() const { return _brokeWord; }

private:
    int Width(const Word& pieces) const {
        int w = 0;
        for (const TextRun& piece : pieces) {
            w += Measure(piece, _pixelSize);
        }
        return w;
    }

    void Append(const Word& pieces) {
        for (const TextRun& piece : pieces) {
            _pieces.push_back(piece);
            _width += Measure(piece, _pixelSize);
        }
    }

    // Fills lines character by character; always at least one character per line so it ends.
    void BreakLongWord(const Word& word) {
        for (const TextRun& piece : word) {
            std::size_t pos = 0;
            while (pos < piece.text.size()) {
                // Steps by whole UTF-8 sequences, because half a character could not be measured
                // or drawn.
                const std::size_t length = CodepointLength(static_cast<unsigned char>(piece.text[pos]));
                TextRun character{piece.text.substr(pos, length), piece.bold, piece.color, piece.link};
                const int w = Measure(character, _pixelSize);
                // The character that would cross the limit opens the next line: with characters 10
                // wide and a limit of 35, each line takes three.
                if (!_pieces.empty() && _width + w > _maxWidth) {
                    EndLine();
                }
                _pieces.push_back(character);
                _width += w;
                pos += length;
            }
        }
    }

    int _pixelSize;
    int _maxWidth;
    std::vector<TextRun> _pieces;
    int _width = 0;
    std::vector<TextLayout::Line> _lines;
    bool _brokeWord = false;
};

// Composites one straight-alpha pixel over the RGBA8 pixel at d.
void BlendOver(std::uint8_t* d, const std::uint8_t rgb[3], float sa) {
    const float da = static_cast<float>(d[3]) / 255.0f;
    const float outA = sa + da * (1.0f - sa);
    // Both pixels are fully transparent, and dividing by outA would fail.
    if (outA <= 0.0f) {
        return;
    }
    for (int ch = 0; ch < 3; ++ch) {
        // Dividing by outA keeps the colour free of alpha: white at 0.5 over an empty pixel stays
        // 255 and gets an alpha of 128, rather than turning grey.
        const float blended =
            (static_cast<float>(rgb[ch]) * sa + static_cast<float>(d[ch]) * da * (1.0f - sa)) / outA;
        d[ch] = static_cast<std::uint8_t>(std::lround(std::clamp(blended, 0.0f, 255.0f)));
    }
    d[3] = static_cast<std::uint8_t>(std::lround(outA * 255.0f));
}

} // namespace

// Makes one pass over the characters with two buffers, the current word and the spaces before it.
// Words go to the builder as soon as a space, a newline, a hyphen or the end of the text closes
// them. A word may run across several runs, since a change of run does not close it.
TextLayout TextLayout::Build(const std::vector<TextRun>& runs, int pixelSize, int maxWidth,
                             float lineSpacing) {
    LineBuilder builder(pixelSize, maxWidth);
    Word word;
    Word spaces;
    bool any = false;
    // Spaces are cleared only along with a word, so several spaces in a row add up until the next
    // word takes them.
    auto finishWord = [&] {
        if (!word.empty()) {
            builder.AddWord(word, spaces);
            word.clear();
            spaces.clear();
        }
    };
    auto add = [](Word& target, const TextRun& style, char c) {
        if (target.empty() || !target.back().SameStyle(style)) {
            target.push_back({std::string(), style.bold, style.color, style.link});
        }
        target.back().text += c;
    };
    for (const TextRun& run : runs) {
        // Going byte by byte is enough, since the bytes of a multi-byte UTF-8 character are 0x80
        // or above and cannot match the separators tested here.
        for (char c : run.text) {
            any = true;
            if (c == '\n') {
                finishWord();
                // Spaces at the end of a line are dropped, so they do not widen it or shift
                // centred text.
                spaces.clear();
                builder.EndLine();
            } else if (c == ' ' || c == '\t') {
                finishWord();
                // A tab becomes one space. The space keeps the style of its run, so a link's
                // underline continues between its words.
                add(spaces, run, ' ');
            } else if (c == '-' && !word.empty()) {
                // A compound word ("Kirsch-Schokoladenmousse") may break after its hyphen.
                add(word, run, c);
                // The part after the hyphen arrives with no spaces before it and joins directly if
                // it fits. A hyphen that starts a word, as in "-5", does not end it.
                finishWord();
            } else {
                add(word, run, c);
            }
        }
    }
    finishWord();
    TextLayout layout;
    // Text without characters gives no lines at all, while text of spaces alone still gives one
    // empty line.
    if (!any) {
        return layout;
    }
    // Closes the last line. Text ending in a newline therefore gets a further empty line: "a"
    // followed by a newline makes two.
    builder.EndLine();
    layout.lines = builder.Take();
    layout.brokeWord = builder.BrokeWord();
    // The regular font sets the height for bold lines too, so lines stay evenly spaced. A skip of
    // 40 with a spacing of 1.5 gives 60.
    const int skip = TTF_FontLineSkip(FontCache::Get(false, pixelSize));
    layout.lineHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(skip) * lineSpacing)));
    for (const Line& line : layout.lines) {
        layout.width = std::max(layout.width, line.width);
    }
    layout.height = layout.lineHeight * static_cast<int>(layout.lines.size());
    return layout;
}

// Aligns within the widest line, not within the widget's rectangle; Text places the whole block
// there. In a block 200 wide, a line of 120 starts at 40 when centred and at 80 when
// right-aligned.
int TextLayout::LineStart(const Line& line, TextHorizontalAlign align) const {
    if (align == TextHorizontalAlign::CENTER) {
        return (width - line.width) / 2;
    }
    if (align == TextHorizontalAlign::RIGHT) {
        return width - line.width;
    }
    return 0;
}

// Gives one area per segment, so a link that wraps or changes style yields several with the same
// link.
std::vector<TextLayout::LinkArea> TextLayout::LinkAreas(TextHorizontalAlign align) const {
    std::vector<LinkArea> areas;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        int x = LineStart(line, align);
        for (const Segment& segment : line.segments) {
            if (segment.run.link.has_value() && segment.width > 0) {
                areas.push_back(
                    {*segment.run.link, x, static_cast<int>(index) * lineHeight, segment.width, lineHeight});
            }
            // Segments without a link advance x as well, or later links would lie too far left.
            x += segment.width;
        }
    }
    return areas;
}

std::vector<std::uint8_t> TextLayout::Rasterise(int pixelSize, TextHorizontalAlign align,
                                                const glm::vec4& baseColor) const {
    // Starts as zeros, fully transparent, so the gaps between glyphs show what lies behind the
    // text.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        int x = LineStart(line, align);
        const int top = static_cast<int>(index) * lineHeight;
        for (const Segment& segment : line.segments) {
            // A colour set on the run wins over the widget's colour. Glyphs are rendered opaque
            // below and the alpha is applied while blending.
            const glm::vec4 color = segment.run.color.value_or(baseColor);
            const SDL_Color sdlColor{static_cast<Uint8>(std::lround(std::clamp(color.r, 0.0f, 1.0f) * 255)),
                                     static_cast<Uint8>(std::lround(std::clamp(color.g, 0.0f, 1.0f) * 255)),
                                     static_cast<Uint8>(std::lround(std::clamp(color.b, 0.0f, 1.0f) * 255)),
                                     255};
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(FontCache::Get(segment.run.bold, pixelSize),
                                                         segment.run.text.c_str(), sdlColor);
            if (!glyphs) {
                // The space stays reserved so that the segments after it keep their measured
                // positions.
                x += segment.width;
                continue;
            }
            // On little-endian machines this format lies in memory as R, G, B, A, the order
            // BlendOver reads and the buffer uses.
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ABGR8888, 0);
            // Freed before the result is checked, so the throw below leaves no surface behind.
            SDL_FreeSurface(glyphs);
            if (!rgba) {
                throw std::runtime_error(std::string("text surface cannot be converted: ") + SDL_GetError());
            }
            SDL_LockSurface(rgba);
            const float alpha = std::clamp(color.a, 0.0f, 1.0f);
            // A glyph surface can be taller than the line height when lineSpacing is small. Rows
            // may run into the next line but are cut at the end of the buffer.
            for (int row = 0; row < rgba->h && top + row < height; ++row) {
                // Rows are found by pitch, since a surface row may be longer than its visible
                // pixels.
                const auto* source = static_cast<const std::uint8_t*>(rgba->pixels) +
                                     static_cast<std::ptrdiff_t>(row) * rgba->pitch;
                for (int col = 0; col < rgba->w && x + col < width; ++col) {
                    if (x + col < 0) {
                        continue;
                    }
                    const std::uint8_t* s = source + static_cast<std::ptrdiff_t>(col) * 4;
                    std::uint8_t* d =
                        pixels.data() + (static_cast<std::size_t>(top + row) * width + x + col) * 4;
                    // The glyph's coverage times the colour's alpha is blended rather than copied,
                    // so empty parts of one surface do not erase glyphs it overlaps.
                    BlendOver(d, s, static_cast<float>(s[3]) / 255.0f * alpha);
                }
            }
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(rgba);
            if (segment.run.link.has_value()) {
                // Under the baseline, thick enough to read as a link at every size.
                TTF_Font* font = FontCache::Get(segment.run.bold, pixelSize);
                const int thickness = std::max(1, pixelSize / 14);
                // The ascent leads from the top of the line to the baseline. At 36 pixels the
                // underline starts 3 below it and is 2 thick; small sizes keep at least 1 for
                // both.
                const int underline = top + TTF_FontAscent(font) + std::max(1, pixelSize / 12);
                const std::uint8_t rgb[3] = {sdlColor.r, sdlColor.g, sdlColor.b};
                for (int row = underline; row < underline + thickness && row < height; ++row) {
                    // Covers the segment's measured width, so underlines of neighbouring link
                    // segments meet, and is cut to the buffer on both sides.
                    for (int col = std::max(0, x); col < std::min(width, x + segment.width); ++col) {
                        BlendOver(pixels.data() + (static_cast<std::size_t>(row) * width + col) * 4, rgb,
                                  alpha);
                    }
                }
            }
            x += segment.width;
        }
    }
    return pixels;
}

} // namespace engine
