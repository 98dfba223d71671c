#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

// A stretch of text in one style. A run without a colour takes the Text's own colour.
struct TextRun {
    std::string text;
    bool bold = false;
    std::optional<glm::vec4> color;
    // The identifier of the link this stretch belongs to; links are drawn underlined.
    std::optional<std::string> link;

    bool operator==(const TextRun&) const = default;
    // Same look and link, so the two can be drawn as one stretch.
    bool SameStyle(const TextRun& other) const {
        return bold == other.bold && color == other.color && link == other.link;
    }
};

// Splits text with the tags <b>..</b>, <color=#RRGGBB>..</color> (or #RRGGBBAA) and <link="id">..</link>
// (or <link=id>) into runs. Tags nest, an inner link standing for the outer one; a tag left open runs to the
// end; anything that is not one of these tags, or a closing tag with nothing open, stays in the text as
// written.
std::vector<TextRun> ParseRichText(const std::string& source, bool baseBold = false);

} // namespace engine
