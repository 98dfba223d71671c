/*
 * Checks the nesting limit on parsed JSON with generated input: MAX_DEPTH levels pass and one more
 * is refused, for arrays and objects alike. Refusals for depth and for bad syntax both arrive as
 * nlohmann's parse_error, so a caller can handle them in one place.
 */
#include "businesslogic/json/BoundedJsonParser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace ov::businesslogic {
namespace {

using ::testing::HasSubstr;

// `levels` arrays inside each other around one number, or `levels` objects when `objects` is set.
std::string Nested(std::size_t levels, bool objects = false) {
    // Two levels give [[1]] or {"a":{"a":1}}. The text grows in a loop, so even a million levels
    // use no deep recursion here.
    std::string text;
    for (std::size_t i = 0; i < levels; ++i) {
        text += objects ? "{\"a\":" : "[";
    }
    text += "1";
    text.append(levels, objects ? '}' : ']');
    return text;
}

TEST(BoundedJsonParserTest, ParsesValuesUpToTheLimit) {
    const auto arrays = BoundedJsonParser::Parse<nlohmann::json>(Nested(BoundedJsonParser::MAX_DEPTH));
    EXPECT_TRUE(arrays.is_array());
    const auto objects =
        BoundedJsonParser::Parse<nlohmann::ordered_json>(Nested(BoundedJsonParser::MAX_DEPTH, true));
    EXPECT_TRUE(objects.is_object());
    // Key order shows the type is respected: ordered_json keeps b before a, while plain json would
    // sort them.
    EXPECT_EQ(BoundedJsonParser::Parse<nlohmann::ordered_json>(R"({"b":1,"a":[2]})").dump(),
              R"({"b":1,"a":[2]})");
}

TEST(BoundedJsonParserTest, RefusesDeeperValuesAsAParseError) {
    for (const std::size_t levels : {BoundedJsonParser::MAX_DEPTH + 1, std::size_t{100'000}}) {
        for (const bool objects : {false, true}) {
            try {
                BoundedJsonParser::Parse<nlohmann::ordered_json>(Nested(levels, objects));
                // Reached only if Parse returns without throwing.
                ADD_FAILURE() << levels << " levels were accepted";
            } catch (const nlohmann::ordered_json::parse_error& error) {
                EXPECT_THAT(error.what(), HasSubstr("deeper than 256 levels"));
            }
        }
    }
    EXPECT_THROW(BoundedJsonParser::Parse<nlohmann::json>(Nested(1'000'000)), nlohmann::json::parse_error);
    // The second argument replaces the default limit: four levels against a limit of three.
    EXPECT_THROW(BoundedJsonParser::Parse<nlohmann::json>(Nested(4), 3), nlohmann::json::parse_error);
}

TEST(BoundedJsonParserTest, SyntaxErrorsStayParseErrors) {
    EXPECT_THROW(BoundedJsonParser::Parse<nlohmann::json>("{\"a\":"), nlohmann::json::parse_error);
    EXPECT_THROW(BoundedJsonParser::Parse<nlohmann::json>(""), nlohmann::json::parse_error);
}

} // namespace
} // namespace ov::businesslogic
