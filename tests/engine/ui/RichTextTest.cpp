/*
 * Checks that ParseRichText cuts marked-up text into runs that carry their text, boldness, colour
 * and link. Valid tags vanish from the output and style what they enclose, while markup it cannot
 * accept stays in the text as typed, so nothing the writer entered is lost. The table compares
 * whole run lists, which pins the splitting and the order as well as the styles.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

const glm::vec4 RED{1.0f, 0.0f, 0.0f, 1.0f};
// The alpha pair 80 in the tag is hexadecimal for 128. Cases write this colour in both upper and
// lower case, and both must parse to the same value.
const glm::vec4 GREEN_HALF{0.0f, 1.0f, 0.0f, 128.0f / 255.0f};
const std::string LINK = "https://a.example/p";

struct ParseCase {
    const char* name;
    std::string source;
    std::vector<TextRun> expected;
};

// Readable parameter in test names and failure messages.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, SplitsIntoStyledRuns) {
    // Styles nest: closing an inner colour or link brings back the outer one, so innerColorWins
    // gives three runs and the last is half-green again. A rejected tag does not split the text,
    // so "<i>x</i>" stays one run, and a tag pair around nothing yields no run.
    EXPECT_EQ(ParseRichText(GetParam().source), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(
        ParseCase{"plain", "Hello", {{"Hello", false, {}, {}}}},
        ParseCase{
            "bold", "a <b>b</b> c", {{"a ", false, {}, {}}, {"b", true, {}, {}}, {" c", false, {}, {}}}},
        ParseCase{"color", "<color=#FF0000>hot</color>!", {{"hot", false, RED, {}}, {"!", false, {}, {}}}},
        ParseCase{"colorWithAlpha", "<color=#00ff0080>x</color>", {{"x", false, GREEN_HALF, {}}}},
        ParseCase{"nested", "<b><color=#FF0000>A</color>B</b>", {{"A", true, RED, {}}, {"B", true, {}, {}}}},
        ParseCase{"innerColorWins",
                  "<color=#00FF0080>a<color=#FF0000>b</color>c</color>",
                  {{"a", false, GREEN_HALF, {}}, {"b", false, RED, {}}, {"c", false, GREEN_HALF, {}}}},
        ParseCase{"unclosedRunsToEnd", "<b>bold", {{"bold", true, {}, {}}}},
        ParseCase{"unknownTagStays", "<i>x</i>", {{"<i>x</i>", false, {}, {}}}},
        ParseCase{"strayCloseStays", "a</b></color>", {{"a</b></color>", false, {}, {}}}},
        ParseCase{"badColorStays", "<color=#12345>x", {{"<color=#12345>x", false, {}, {}}}},
        ParseCase{"lessThanInText", "1 < 2", {{"1 < 2", false, {}, {}}}},
        ParseCase{"emptyTagsLeaveNothing", "<b></b>", {}},
        ParseCase{"quotedLink",
                  "Read the <link=\"https://a.example/p\">policy</link>.",
                  {{"Read the ", false, {}, {}}, {"policy", false, {}, LINK}, {".", false, {}, {}}}},
        ParseCase{"bareLinkInBold", "<b><link=terms>terms</link></b>", {{"terms", true, {}, "terms"}}},
        ParseCase{"innerLinkWins",
                  "<link=a>x<link=b>y</link>z</link>",
                  {{"x", false, {}, "a"}, {"y", false, {}, "b"}, {"z", false, {}, "a"}}},
        ParseCase{"emptyLinkStays", "<link=>x</link>", {{"<link=>x</link>", false, {}, {}}}},
        ParseCase{"unclosedQuoteStays", "<link=\"a>x", {{"<link=\"a>x", false, {}, {}}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(RichText, BaseBoldMakesEveryRunBold) {
    // The second argument sets the boldness the text starts with. It must also reach the run
    // inside the colour tag, since a colour change leaves boldness alone.
    const auto runs = ParseRichText("a<color=#FF0000>b</color>", true);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_TRUE(runs[1].bold);
}

} // namespace
} // namespace engine
