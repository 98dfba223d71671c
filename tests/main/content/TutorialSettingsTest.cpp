/*
 * Checks how authored tutorial steps are merged into one map from step ID to step, stage and
 * follow-up. Step and TutorialFiles write a small tutorial as JSON edits over the shipped content,
 * and the tests load it and read the result through Steps. The map is built on the first call of
 * Steps, so a repeated ID in a sequence shows up there and not while the content loads.
 */
#include "ContentTestSupport.h"

#include <algorithm>
#include <limits>

namespace ov::main::test {
namespace {

using Json = nlohmann::json;

Json Step(const std::string& name, const char* type, int id, const char* trigger, Json next = nullptr) {
    Json step = {{"name", name},
                 {"type", type},
                 {"_declaredId", id},
                 {"_assets", Json::array()},
                 {"_triggerID", trigger},
                 {"_nextStep", std::move(next)},
                 {"FocusSettings", {{"_tag", ""}, {"_position", {0, 0, 0}}, {"NoFocus", false}}}};
    // The type is wrapped in a string because comparing two char pointers would compare addresses.
    // Only speech steps carry a message and an icon.
    if (std::string(type) == "speech") {
        step["_message"] = "tutorial." + name;
        step["_icon"] = "icons/guide.png";
    }
    return step;
}

// Speech steps 5, 2 and 9 in the meta stage, 9 with follow-up 11; trigger steps 2 (taken) and -1.
ContentFiles TutorialFiles() {
    ContentFiles files;
    files.Edit(ContentLoader::TUTORIAL_STEPS_FILE, [](Json& d) {
        d["steps"] = Json::array(
            {Step("Five", "speech", 5, "NULL"), Step("Two", "speech", 2, "NULL"),
             Step("Nine", "speech", 9, "NULL", "Eleven"), Step("Eleven", "step", 11, "NULL"),
             Step("Shadow", "step", 2, "ON_SHOW_SHOP"), Step("Hidden", "step", -1, "ON_COOK_RECIPE")});
    });
    files.Edit(ContentLoader::TUTORIAL_SETTINGS_FILE, [](Json& d) {
        d["settings"] = Json::array({{{"stage", "META"}, {"steps", {"Five", "Two", "Nine"}}}});
        d["_eventDependentStepsSettings"] = Json::array({{{"stage", "CORE"}, {"step", "Shadow"}},
                                                         {{"stage", "META"}, {"step", "Hidden"}},
                                                         {{"stage", "META"}, {"step", "Eleven"}}});
    });
    return files;
}

// A new player opens the garden first: its first speech leads, the level's speeches follow, and every
// authored step is in the map, so the tutorial is passed only once each was shown.
TEST(TutorialSettings, ShippedTutorialStartsInTheGardenAndHoldsEveryStep) {
    const GameContent content = ContentLoader(ContentFiles().Source()).Load();
    const auto& steps = content.tutorialSettings->Steps();
    // Equal counts mean that no shipped step is left out and none loses its place to another with
    // the same ID.
    EXPECT_EQ(steps.Count(), content.tutorialSteps.size());
    int first = std::numeric_limits<int>::max();
    int firstLevel = std::numeric_limits<int>::max();
    for (const auto& [id, step] : steps) {
        // A negative ID would win the minimum, although such steps have no place in the numbered
        // sequence.
        if (id >= 0) {
            first = std::min(first, id);
            if (step.stage == data::GameStage::CORE) {
                firstLevel = std::min(firstLevel, id);
            }
        }
    }
    // Once firstLevel is set, first is set too, so this check also guards the lookup below.
    ASSERT_NE(firstLevel, std::numeric_limits<int>::max()) << "the level has sequence steps";
    EXPECT_EQ(steps.At(first).stage, data::GameStage::META);
}

TEST(TutorialSettings, StepMapTakesSequenceStepsFirstAndEventStepsWhoseIDsAreFree) {
    ContentReport report;
    const GameContent content = TutorialFiles().Load(report);
    ASSERT_TRUE(report.Empty()) << report.Text();
    const auto& steps = content.tutorialSettings->Steps();

    std::vector<int> ids;
    for (const auto& [id, record] : steps) {
        ids.push_back(id);
    }
    // The sequence gives 5, 2, 9. Shadow is dropped because 2 is taken, then -1 and 11 follow in
    // the order of the event list. Were 9's follow-up added along with it, 11 would stand before
    // -1.
    EXPECT_EQ(ids, (std::vector<int>{5, 2, 9, -1, 11}));
    EXPECT_EQ(steps.At(2).step, FindAsset(content.tutorialSteps, "Two")) << "the sequence entry stays";
    EXPECT_EQ(steps.At(2).stage, data::GameStage::META);
    EXPECT_EQ(steps.At(-1).step->TriggerID(), data::TriggerType::ON_COOK_RECIPE);
    ASSERT_NE(steps.At(9).nextStep, nullptr);
    EXPECT_EQ(steps.At(9).nextStep->step->EntityID(), 11);
    // The addresses are compared, so a second call must return the same map and not an equal copy.
    EXPECT_EQ(&content.tutorialSettings->Steps(), &steps) << "built once";
}

TEST(TutorialSettings, RepeatedSequenceIDFailsTheBuild) {
    ContentFiles files = TutorialFiles();
    // The sequence becomes 5, 2, 9, 2. A clash inside a sequence throws, whereas an event step
    // with a taken ID is merely skipped.
    files.Edit(ContentLoader::TUTORIAL_SETTINGS_FILE,
               [](Json& d) { d["settings"][0]["steps"].push_back("Two"); });
    const GameContent content = ContentLoader(files.Source()).Load();
    EXPECT_THROW(content.tutorialSettings->Steps(), std::invalid_argument);
}

} // namespace
} // namespace ov::main::test
