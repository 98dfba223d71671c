/*
 * Covers two abilities of the script commands: reaching an object by a path such as
 * Shop/CloseButton, and scrolling a list until an entry is in view. The fixture builds on a scene
 * with a scrollable list whose entries record their clicks, and can add windows with identically
 * named close buttons. Commands are made by their factories and stepped one frame at a time, as a
 * script would run them.
 */
#include "engine/input/ScrollListScene.h"

#include "engine/automation/InputCommands.h"

#include <map>
#include <memory>

namespace engine::test {
namespace {

class ScopedAndListCommandsTest : public ScrollListScene {
protected:
    ScopedAndListCommandsTest() {
        for (auto& [name, factory] : InputCommandFactories()) {
            factories[name] = factory;
        }
    }

    // Runs a command the way the script runner does: Begin, then Step at the end of each later frame.
    ScriptResult Run(const std::string& name, const ScriptArgs& args) {
        auto command = factories.at(name)(args);
        auto result = command->Begin(engine);
        // Gives up after 1000 frames, so a command that never finishes yields an empty result
        // instead of an endless loop.
        for (int count = 0; !result && count < 1000; ++count) {
            RunFrame();
            result = command->Step(engine);
        }
        return result.value_or(ScriptResult{});
    }

    // A window called `window` holding a panel with a close button; returns the button's click count.
    int* MakeWindow(const std::string& window, glm::vec2 topLeft) {
        GameObject& object = engine.CreateObject(window, &canvas->transform());
        GameObject& panel = engine.CreateObject("Panel", &object.transform());
        RectTransform::Of(object).Stretch();
        RectTransform::Of(panel).Stretch();
        Button& close = MakeButton("CloseButton", topLeft, {100.0f, 100.0f});
        // The button is created first and then moved under the panel, which gives it the path
        // window/Panel/CloseButton.
        close.transform().SetParent(&panel.transform(), false);
        // Each count has its own allocation, so the pointer held by the listener stays valid when
        // the vector grows.
        counts.push_back(std::make_unique<int>(0));
        int* count = counts.back().get();
        close.onClick.AddListener([count] { ++*count; });
        return count;
    }

    std::map<std::string, ScriptRunner::CommandFactory> factories;
    std::vector<std::unique_ptr<int>> counts;
};

TEST_F(ScopedAndListCommandsTest, AScopedNameReachesTheButtonOfThatWindow) {
    int* hidden = MakeWindow("Warning", {0.0f, 1500.0f});
    int* warning = MakeWindow("Warning", {200.0f, 1500.0f});
    int* shop = MakeWindow("Shop", {400.0f, 1500.0f});
    // Both warnings share a name, and the lookup is expected to return the one created first, so
    // that one is switched off.
    FindScriptObject(engine, "Warning")->SetActive(false);
    RunFrame();

    EXPECT_EQ(Run("tap-object", {"Shop/CloseButton"})["clicked"], true);
    // The inactive first Warning is passed over for the active one.
    EXPECT_EQ(Run("tap-object", {"Warning/CloseButton"})["clicked"], true);
    // Naming the panel is optional: both forms of the path reach the same button, which is why its
    // count ends at 2.
    EXPECT_EQ(Run("tap-object", {"Warning/Panel/CloseButton"})["clicked"], true);
    EXPECT_EQ(*hidden, 0);
    EXPECT_EQ(*warning, 2);
    EXPECT_EQ(*shop, 1);

    // The cases are a missing last part, a missing first part, an empty part at either end, and
    // two existing names that aren't ancestor and descendant.
    for (const char* missing : {"Shop/Nobody", "Nobody/CloseButton", "Shop/", "/CloseButton", "Panel/Shop"}) {
        SCOPED_TRACE(missing);
        EXPECT_EQ(FindScriptObject(engine, missing), nullptr);
        EXPECT_THROW(Run("tap-object", {missing}), ScriptError);
    }
}

TEST_F(ScopedAndListCommandsTest, TapObjectScrollsToAnEntryOffScreenFirst) {
    ScriptResult result = Run("tap-object", {"Entry40"});
    EXPECT_EQ(result["scrolled"], true);
    EXPECT_EQ(result["clicked"], true);
    EXPECT_EQ(clicked, (std::vector<int>{40}));
    EXPECT_TRUE(scroll->IsFullyVisible(EntryRect(40)));
    // In view now: tapped where it is.
    result = Run("tap-object", {"List/Content/Entry40"});
    EXPECT_EQ(result["scrolled"], false);
    EXPECT_EQ(clicked, (std::vector<int>{40, 40}));
}

TEST_F(ScopedAndListCommandsTest, ScrollToBringsTheEntryOnScreenWithoutTappingIt) {
    const ScriptResult result = Run("scroll-to", {"Entry45"});
    EXPECT_EQ(result["list"], "List");
    EXPECT_EQ(result["scrolled"], true);
    // Entries count from 0, so the lower edge of entry 45 lies at 46 entry heights. Taking off the
    // view height puts that edge at the bottom of the view, the least scrolling that shows the
    // whole entry.
    EXPECT_FLOAT_EQ(result["offset"].get<float>(), 46 * ENTRY_HEIGHT - VIEW_HEIGHT);
    EXPECT_TRUE(scroll->IsFullyVisible(EntryRect(45)));
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(Run("scroll-to", {"Entry45"})["scrolled"], false);
    EXPECT_THROW(Run("scroll-to", {"Berry"}), ScriptError) << "not in a scroll view";
    EXPECT_THROW(Run("scroll-to", {"Nobody"}), ScriptError);
    // With its argument missing, the command already fails in the factory, before any frame runs.
    EXPECT_THROW(factories.at("scroll-to")({}), ScriptError);
}

TEST_F(ScopedAndListCommandsTest, DragScrollsAListAsItTurnsTheBush) {
    // Reference points: from screen (250, 550) up to (250, 150) over 0.3 s.
    const ScriptResult result = Run("drag", {"500", "1100", "500", "300", "0.3"});
    EXPECT_EQ(result["dragged"], true);
    EXPECT_EQ(result["clicked"], false);
    // The finger travels 800 reference units, or 400 screen pixels. An offset above 700 shows that
    // the list follows it in reference units.
    EXPECT_GT(scroll->ScrollOffset(), 700.0f);
    EXPECT_TRUE(clicked.empty());
}

} // namespace
} // namespace engine::test
