/*
 * Feeds TutorialContentChecker one tutorial step, one set of view settings and one text table per
 * case, and compares the problems it reports. StepWith and Views build their inputs from JSON
 * through the same field table and parser types that read content, so the checker sees parsed
 * objects. The cases vary the template, the tags and the texts; the first is sound, and each of
 * the others contains a single fault.
 */
#include "main/tutorial/TutorialContentChecker.h"
#include "main/content/ContentLoader.h"
#include "main/content/FieldTable.h"
#include "main/content/GameContent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace ov::main::test {
namespace {

using Json = nlohmann::json;

// The name given to the step, ShopHole, is what the expected messages quote as the location of a
// fault.
std::shared_ptr<TutorialStepSO> StepWith(const std::string& asset, const std::string& tag) {
    // In this JSON library a brace list made up of pairs that start with a string becomes an
    // object, and other lists become arrays. So {asset} is an array of one, which is why a fault
    // is reported at _assets[0].
    const Json object = {{"_declaredId", -1},
                         {"_assets", {asset}},
                         {"_triggerID", "ON_SHOW_SHOP"},
                         {"_nextStep", nullptr},
                         {"FocusSettings", {{"_tag", tag}, {"_position", {0, 0, 0}}, {"NoFocus", false}}}};
    auto step = std::make_shared<TutorialStepSO>("ShopHole");
    ContentReport report;
    JsonFields fields(report, ContentLoader::TUTORIAL_STEPS_FILE, step->Name(), object);
    FieldReader reader{fields, nullptr};
    TutorialStepSO::Fields().ReadInto(*step, reader);
    return step;
}

TutorialViewSettings Views(const std::string& cookTag) {
    ContentReport report;
    // The extra pair of braces around the hint makes recipeHints an array holding one object,
    // hence recipeHints[0]. The empty messages list is spelled Json::array(), since empty braces
    // would not give an array.
    const Json views = {
        {"sortOrder", 600},
        {"speech",
         {{"key", "tutorial/speech"}, {"continueText", "tutorial.continue"}, {"bubblePicture", "b.png"}}},
        {"hand", {{"key", "tutorial/hand"}, {"picture", "h.png"}}},
        {"cutout",
         {{"key", "tutorial/cutout"}, {"dimColor", {0, 0, 0, 0.5}}, {"padding", 8}, {"cornerRadius", 20}}},
        {"messages", Json::array()},
        {"recipeHints",
         {{{"key", "tutorial/hint"},
           {"closeButtonTag", "RecipeCardClose"},
           {"cookButtonTag", cookTag},
           {"handPicture", "h.png"}}}}};
    TutorialViewSettings settings = TutorialViewSettings::Parse(views.dump(), report);
    // The settings must parse cleanly, or a mistake in this JSON could be taken for a finding of
    // the checker.
    EXPECT_TRUE(report.Empty()) << report.Text();
    return settings;
}

TEST(TutorialContentChecker, TemplatesTagsAndTextsMustExist) {
    // An empty expected text means that no problem may be reported. Two cases leave the step's tag
    // empty and still expect just their own problem, so an empty tag counts as no focus rather
    // than as an unknown tag.
    const struct {
        const char* what;
        std::string asset;
        std::string tag;
        std::string cookTag;
        std::vector<data::OVStringPair> texts;
        std::string expected;
    } cases[] = {
        {"a sound step",
         "tutorial/cutout",
         "ShopButton",
         "RecipeCardCook",
         {{"tutorial.continue", "Tap"}},
         ""},
        {"an unknown template",
         "tutorial/bubble",
         "ShopButton",
         "RecipeCardCook",
         {{"tutorial.continue", "Tap"}},
         "tutorial_steps.json: ShopHole._assets[0]: \"tutorial/bubble\" is no template of "
         "tutorial/tutorial_views.json"},
        {"a tag no scene gives",
         "tutorial/cutout",
         "ShopButon",
         "RecipeCardCook",
         {{"tutorial.continue", "Tap"}},
         "tutorial_steps.json: ShopHole.FocusSettings._tag: no scene gives an object the tag \"ShopButon\""},
        {"a hint's unknown tag",
         "tutorial/cutout",
         "",
         "Cook",
         {{"tutorial.continue", "Tap"}},
         "tutorial/tutorial_views.json: recipeHints[0].cookButtonTag: no scene gives an object the tag "
         "\"Cook\""},
        {"a missing text",
         "tutorial/cutout",
         "",
         "RecipeCardCook",
         {},
         "tutorial/tutorial_views.json: text key \"tutorial.continue\" is missing from i18n/en.json"},
    };
    for (const auto& c : cases) {
        GameContent content;
        content.tutorialSteps.push_back(StepWith(c.asset, c.tag));
        ContentReport report;
        TutorialContentChecker::Check(content, Views(c.cookTag), data::I18nData{c.texts}, "i18n/en.json",
                                      report);
        if (c.expected.empty()) {
            EXPECT_TRUE(report.Empty()) << c.what;
        } else {
            // Exactly one problem is required, which also makes front() valid below. A failed
            // assertion here ends the test, so later cases don't run.
            ASSERT_EQ(report.Problems().size(), 1u) << c.what << "\n" << report.Text();
            const std::string line = report.Problems().front().Text();
            // rfind limited to position 0 is a prefix test: the reported line may go on after the
            // expected text but must begin with it.
            EXPECT_EQ(line.rfind(c.expected, 0), 0u) << c.what << ": " << line;
        }
    }
}

} // namespace
} // namespace ov::main::test
