/*
 * Checks how the text of a view settings file is read: values, defaults for what is left out,
 * lookups by name, and the refusal of faulty input. The tests start from one small valid document,
 * alter it as JSON and hand its text to Parse together with a file name. The name serves to label
 * errors, so no file is needed on disk. A refusal has to be a std::runtime_error whose message
 * gives the file and, for a faulty value, the path of the field.
 */
#include "main/level/view/LevelViewSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace ov::main::test {
namespace {

// The baseline has to be valid as it stands. Each broken case changes a single place in it, so a
// rejection can be put down to that change. The names inside agree with each other: the bush uses
// the layout "round" and the part "core/parts/test".
nlohmann::json Minimal() {
    return nlohmann::json::parse(R"({
      "rotationSpeed": 180.0,
      "berryViews": [{"key": "core/berry_test", "berry": "#FF0000", "overripe": "#CC0000", "rotten": "#404040",
                      "petal": "#FFFFFF", "flowerCenter": "#FFFF00", "crown": "#00FF0080"}],
      "bushParts": [{"key": "core/parts/test", "radius": 0.5, "color": "#00FF00"}],
      "bushLayouts": [{"name": "round", "points": [{"position": [0, 1, 0], "scale": [0.5, 1.0]}]}],
      "bushViews": [{"key": "core/testbush", "layout": "round", "variants": ["core/parts/test"], "trunk": "#804020"}],
      "effects": [{"key": "fx/test", "start": "#FFFFFF", "end": "#FFFFFF00", "speed": [1, 2]}]
    })");
}

TEST(LevelViewSettingsTest, AMinimalFileReadsWithColoursAndRanges) {
    const LevelViewSettings settings = LevelViewSettings::Parse(Minimal().dump(), "views.json");
    EXPECT_FLOAT_EQ(settings.rotationSpeed, 180.0f);
    ASSERT_EQ(settings.berryViews.size(), 1u);
    // Six hex digits leave alpha at 1. Eight digits carry it in the last pair, so the crown's 80
    // is 128 of 255, about 0.5.
    EXPECT_EQ(settings.berryViews[0].berry, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_NEAR(settings.berryViews[0].crown.a, 128.0f / 255.0f, 1e-6f);
    ASSERT_EQ(settings.bushLayouts[0].points.size(), 1u);
    EXPECT_FLOAT_EQ(settings.bushLayouts[0].points[0].scaleMin, 0.5f);
    EXPECT_EQ(settings.bushLayouts[0].points[0].position, glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_NE(settings.FindLayout("round"), nullptr);
    // Left out, the optional looks fall back to a round berry with an open flower, accents in the crown's
    // colour and foliage parts.
    EXPECT_EQ(settings.berryViews[0].shape, BerryShape::ROUND);
    EXPECT_EQ(settings.berryViews[0].flower, FlowerShape::OPEN);
    EXPECT_EQ(settings.berryViews[0].accent, settings.berryViews[0].crown);
    EXPECT_EQ(settings.bushParts[0].kind, BushPartKind::LEAVES);
    EXPECT_EQ(settings.bushParts[0].leafColor, settings.bushParts[0].color);
    EXPECT_TRUE(settings.bushLayouts[0].points[0].variants.empty());
}

TEST(LevelViewSettingsTest, LooksPartsAndPointVariantsReadByName) {
    nlohmann::json document = Minimal();
    document["berryViews"][0]["shape"] = "cone";
    document["berryViews"][0]["flower"] = "bell";
    document["berryViews"][0]["accent"] = "#FFFF00";
    // Nested braces whose inner pairs all start with a string become a JSON object, so this
    // appends one complete part to the array.
    document["bushParts"].push_back({{"key", "core/parts/stick"},
                                     {"kind", "branch"},
                                     {"radius", 0.05},
                                     {"length", 1.2},
                                     {"twigs", 3},
                                     {"color", "#806040"}});
    // Braces around one string make an array of one element. The name must belong to a listed
    // part, which is why the stick is added to the document as well.
    document["bushLayouts"][0]["points"][0]["variants"] = {"core/parts/stick"};
    document["effects"][0]["endSize"] = 2.5;
    const LevelViewSettings settings = LevelViewSettings::Parse(document.dump(), "views.json");
    EXPECT_EQ(settings.berryViews[0].shape, BerryShape::CONE);
    EXPECT_EQ(settings.berryViews[0].flower, FlowerShape::BELL);
    EXPECT_EQ(settings.berryViews[0].accent, glm::vec4(1.0f, 1.0f, 0.0f, 1.0f));
    ASSERT_NE(settings.FindPart("core/parts/stick"), nullptr);
    EXPECT_EQ(settings.FindPart("core/parts/stick")->kind, BushPartKind::BRANCH);
    EXPECT_EQ(settings.FindPart("core/parts/stick")->twigs, 3);
    EXPECT_EQ(settings.bushLayouts[0].points[0].variants, std::vector<std::string>{"core/parts/stick"});
    EXPECT_FLOAT_EQ(settings.effects[0].endSize, 2.5f);
    EXPECT_NE(settings.FindBush("core/testbush"), nullptr);
    // A lookup that finds nothing returns null and does not throw, so callers have to check the
    // result.
    EXPECT_EQ(settings.FindBush("core/nobush"), nullptr);
}

struct BrokenCase {
    const char* name;
    // A JSON pointer to the place that is changed. It writes an index as /0/, while the expected
    // field path writes it as [0].
    const char* pointer;
    // The value to put in that place. A discarded value is a marker that asks for the field to be
    // removed.
    nlohmann::json value;
    const char* field;
};

// Readable parameter in test names and failure messages.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class BrokenSettings : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenSettings, AFaultNamesTheFileAndTheField) {
    nlohmann::json document = Minimal();
    if (GetParam().value.is_discarded()) {
        // Erases by the last part of the pointer from the document's top level, so a removal case
        // has to name a top-level field.
        document.erase(nlohmann::json::json_pointer(GetParam().pointer).back());
    } else {
        // Indexing by pointer creates a member that is not there yet. Cases can therefore set
        // fields that the minimal document leaves out, such as foliageLayer or stateSounds.
        document[nlohmann::json::json_pointer(GetParam().pointer)] = GetParam().value;
    }
    try {
        LevelViewSettings::Parse(document.dump(), "views.json");
        // Reached when Parse accepted the broken document. An exception of another type is not
        // caught below and fails the test too.
        FAIL() << "accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("views.json"));
        EXPECT_THAT(error.what(), ::testing::HasSubstr(GetParam().field));
    }
}

// The values cover wrong formats, unknown names, empty lists and numbers out of range. The layer
// 4294967304 is 2^32 + 8: cut down to 32 bits it would become 8 and look valid, so the range has
// to be checked before the number is narrowed.
INSTANTIATE_TEST_SUITE_P(
    Fields, BrokenSettings,
    ::testing::Values(
        BrokenCase{"missingRotationSpeed", "/rotationSpeed",
                   nlohmann::json(nlohmann::json::value_t::discarded), "rotationSpeed"},
        BrokenCase{"badColour", "/berryViews/0/berry", "red", "berryViews[0].berry"},
        BrokenCase{"shortColour", "/bushParts/0/color", "#FFF", "bushParts[0].color"},
        BrokenCase{"unknownLayout", "/bushViews/0/layout", "square", "bushViews[0].layout"},
        BrokenCase{"noVariants", "/bushViews/0/variants", nlohmann::json::array(), "bushViews[0].variants"},
        BrokenCase{"invertedRange", "/bushLayouts/0/points/0/scale", nlohmann::json::array({2, 1}),
                   "bushLayouts[0].points[0].scale"},
        BrokenCase{"layerOutOfRange", "/foliageLayer", 40, "foliageLayer"},
        BrokenCase{"layerPastTheIntRange", "/foliageLayer", 4294967304LL, "foliageLayer"},
        BrokenCase{"unknownStateType", "/stateSounds", nlohmann::json::object({{"RIPE", "x"}}),
                   "stateSounds.RIPE"},
        BrokenCase{"unknownBerryShape", "/berryViews/0/shape", "square", "berryViews[0].shape"},
        BrokenCase{"unknownFlower", "/berryViews/0/flower", "tulip", "berryViews[0].flower"},
        BrokenCase{"zeroBerrySize", "/berryViews/0/size", 0, "berryViews[0].size"},
        BrokenCase{"unknownPartKind", "/bushParts/0/kind", "trunk", "bushParts[0].kind"},
        BrokenCase{"flatPart", "/bushParts/0/stretch", nlohmann::json::array({1, 0, 1}),
                   "bushParts[0].stretch"},
        BrokenCase{"pointNamesNoPart", "/bushLayouts/0/points/0/variants",
                   nlohmann::json::array({"core/parts/none"}), "bushLayouts[0].points[0].variants[0]"},
        BrokenCase{"bushNamesNoPart", "/bushViews/0/variants", nlohmann::json::array({"core/parts/none"}),
                   "bushViews[0].variants[0]"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(LevelViewSettingsTest, TextThatIsNotJsonNamesTheFile) {
    // Balanced brackets nested 100,000 deep, which must end in an ordinary error and not exhaust
    // the stack. The other text is a brace that is never closed.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : {std::string("{"), deep}) {
        EXPECT_THROW(
            {
                try {
                    // The JSON library's own parse error does not derive from std::runtime_error.
                    // It would slip past the catch and fail the test, so Parse has to turn it into
                    // one that names the file.
                    LevelViewSettings::Parse(text, "views.json");
                } catch (const std::runtime_error& error) {
                    EXPECT_THAT(error.what(), ::testing::HasSubstr("views.json"));
                    // Thrown on after the message has been checked, because EXPECT_THROW has to
                    // see the exception leave the block.
                    throw;
                }
            },
            std::runtime_error);
    }
}

} // namespace
} // namespace ov::main::test
