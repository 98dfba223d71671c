#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace ov::businesslogic {

// Parses JSON that comes from outside the program (saves, content, text tables, tool input). Values
// deeper than MAX_DEPTH are refused while parsing: deep values are copied, compared and written by
// recursion, so a crafted file would otherwise end the program with a stack overflow.
class BoundedJsonParser {
public:
    static constexpr std::size_t MAX_DEPTH = 256;

    // Throws TJson::parse_error for text that is not JSON, holds a number no double can hold (1e400) or
    // nests objects and arrays deeper than maxDepth levels, so callers handle all three as one kind of bad
    // text.
    template <typename TJson> static TJson Parse(std::string_view text, std::size_t maxDepth = MAX_DEPTH) {
        const typename TJson::parser_callback_t limitDepth =
            [maxDepth](int depth, typename TJson::parse_event_t event, TJson&) {
                const bool opens =
                    event == TJson::parse_event_t::object_start || event == TJson::parse_event_t::array_start;
                // depth counts the containers already open around the one that starts here.
                if (opens && static_cast<std::size_t>(depth) >= maxDepth) {
                    throw TJson::parse_error::create(
                        SYNTAX_ERROR_ID, 0, "values nest deeper than " + std::to_string(maxDepth) + " levels",
                        nullptr);
                }
                return true;
            };
        try {
            return TJson::parse(text, limitDepth);
        } catch (const typename TJson::out_of_range& error) {
            // nlohmann reports a number beyond a double as out_of_range while parsing, not as bad text.
            throw TJson::parse_error::create(SYNTAX_ERROR_ID, 0, error.what(), nullptr);
        }
    }

private:
    // nlohmann's id for a syntax error: such text is refused the same way.
    static constexpr int SYNTAX_ERROR_ID = 101;
};

} // namespace ov::businesslogic
