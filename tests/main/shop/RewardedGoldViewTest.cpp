/*
 * Checks the texts and the timed lock of the rewarded gold window on a small object tree assembled
 * by hand. MakeWindow wires the parts, leaves the window closed and gives it a text table; each
 * test then feeds it a reward or a remaining time and reads the title, message and button. A
 * countdown takes effect only on a window that has been shown, so Show has to come before
 * UpdateTimer.
 */
#include "main/shop/RewardedGoldView.h"

#include "main/windows/WindowTestScene.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace ov::main {
namespace {

class RewardedGoldViewTest : public test::WindowScene {
protected:
    // Builds the tree that the view's parts point into. The view gets pointers to components owned
    // by their objects, so the parts must exist before it is added.
    RewardedGoldView& MakeWindow() {
        auto& object = engine->CreateObject("RewardedGold");
        auto& window = Child(object, "Window");
        WarningView::Parts parts;
        parts.overlay = &Child(object, "Overlay").AddComponent<engine::Image>();
        parts.window = &window.transform();
        parts.title = &Child(window, "Title").AddComponent<engine::Text>();
        parts.message = &Child(window, "Message").AddComponent<engine::Text>();
        auto& buttonObject = Child(window, "ActionButton");
        parts.actionButton = &buttonObject.AddComponent<engine::Button>();
        Child(buttonObject, "Label").AddComponent<engine::Text>();
        // Deactivated before the view is added, so the window starts closed and the closed case
        // needs no further setup.
        object.SetActive(false);
        RewardedGoldView& view = object.AddComponent<RewardedGoldView>(parts);
        view.SetDataSource(rewardTexts);
        return view;
    }
    // The label isn't one of the parts, so it is looked up under the action button.
    static std::string ButtonText(const RewardedGoldView& view) {
        return view.GetParts()
            .actionButton->gameObject()
            .GetComponentInChildren<engine::Text>(true)
            ->GetText();
    }

    // Patterns with {0} take the reward or the time: 50 gives "get 50 gold!" and 04:59 gives
    // "Available in 04:59".
    std::shared_ptr<test::TableTexts> rewardTexts =
        std::make_shared<test::TableTexts>(std::map<std::string, std::string>{
            {"warning.restore-gold.title", "Free gold"},
            {"warning.restore-gold.message", "Watch a short video and get {0} gold!"},
            {"warning.restore-gold.button", "Watch"},
            {"warning.restore-gold.button.locked", "Available in {0}"}});
};

TEST_F(RewardedGoldViewTest, TheTextsComeFromTheRestoreGoldKeysWithTheReward) {
    RewardedGoldView& view = MakeWindow();
    view.UpdateMessageData(50);
    EXPECT_EQ(view.GetParts().title->GetText(), "Free gold")
        << "titled from its own key, not the general one";
    EXPECT_EQ(view.GetParts().message->GetText(), "Watch a short video and get 50 gold!");
    EXPECT_EQ(ButtonText(view), "Watch");
    // Setting a source writes the texts again without a new UpdateMessageData, so the view has to
    // remember the 50 itself.
    view.SetDataSource(rewardTexts);
    EXPECT_EQ(view.GetParts().message->GetText(), "Watch a short video and get 50 gold!")
        << "a new text source keeps the reward";
}

TEST_F(RewardedGoldViewTest, ALockedButtonShowsTheTimeLeftAndTakesNoTapUntilTheCountdownEnds) {
    RewardedGoldView& view = MakeWindow();
    view.Show();
    view.UpdateTimer(std::string("04:59"));
    EXPECT_EQ(ButtonText(view), "Available in 04:59");
    EXPECT_FALSE(view.GetParts().actionButton->Interactable());
    EXPECT_TRUE(view.IsLocked());
    // An empty string means the countdown is over, and the button goes back to its unlocked text.
    view.UpdateTimer(std::string());
    EXPECT_EQ(ButtonText(view), "Watch");
    EXPECT_TRUE(view.GetParts().actionButton->Interactable());
    // Locks the button again, so that the missing value on the next line has a lock to open.
    view.UpdateTimer(std::string("00:10"));
    view.UpdateTimer(std::nullopt);
    EXPECT_FALSE(view.IsLocked()) << "no value opens it too";
}

TEST_F(RewardedGoldViewTest, AClosedWindowIgnoresTheCountdown) {
    RewardedGoldView& view = MakeWindow();
    view.UpdateTimer(std::string("04:59"));
    EXPECT_EQ(ButtonText(view), "Watch");
    EXPECT_TRUE(view.GetParts().actionButton->Interactable());
}

} // namespace
} // namespace ov::main
