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

    bool operator==(const TextRun&) const = default;
};

// Splits text with the tags <b>..</b> and <color=#RRGGBB>..</color> (or #RRGGBBAA) into runs. Tags nest;
// a tag left open runs to the end; anything that is not one of these tags, or a closing tag with nothing
// open, stays in the text as written.
std::vector<TextRun> ParseRichText(const std::string& source, bool baseBold = false);

} // namespace engine
