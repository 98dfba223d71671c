/*
 * Drives one bush card through its berry count, play label, countdown, and show and hide
 * animation. The fixture builds the card in a test scene with two localized labels and one click
 * counter. UpdateItem supplies the totals that the later count and label rely on, and the
 * animation tests move the scene's time forward between calls to see the states in between.
 */
#include "main/garden/BushCardView.h"
#include "main/garden/BushCardBuilder.h"

#include "engine/core/EngineLog.h"
#include "engine/ui/Slider.h"
#include "main/content/SimpleIconHolder.h"
#include "main/menu/PictureLibrary.h"
#include "main/windows/WindowTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ov::main::test {
namespace {

class BushCardViewTest : public WindowScene {
protected:
    BushCardViewTest() {
        card = &BushCardBuilder::Create(
            *engine, std::make_shared<PictureLibrary>(std::vector<std::filesystem::path>{}), "BushCard",
            "PlayButton", "meta.card.play", "AdButton", "bushcard.ad.button");
        // Only the play text has a placeholder, which the card fills with the berries of a level.
        card->SetDataSource(std::make_shared<TableTexts>(std::map<std::string, std::string>{
            {"meta.card.play", "Pick {0}"}, {"bushcard.ad.button", "Regrow now"}}));
        card->SetOnClick(common::Action<>::From([this] { ++clicks; }));
    }

    std::string PlayLabel() const {
        return card->playButton->gameObject().GetComponentInChildren<engine::Text>(true)->GetText();
    }

    // The builder creates the card in the engine and returns a reference, so the fixture does not
    // own it.
    BushCardView* card = nullptr;
    int clicks = 0;
};

TEST_F(BushCardViewTest, ShowsTheBerriesAsACountOfTheWholeBushAndOnTheSlider) {
    // 10 is the whole bush and 4 what one level holds. UpdateBerriesCount receives only the
    // current number, so the 10 in "3/10" comes from this earlier call.
    card->UpdateItem(nullptr, nullptr, nullptr, 10, 4);
    card->UpdateBerriesCount(3);
    EXPECT_EQ(card->berriesCountText->GetText(), "3/10");
    EXPECT_FLOAT_EQ(card->berriesCountSlider->Value(), 3.0f);
    EXPECT_FLOAT_EQ(card->berriesCountSlider->MaxValue(), 10.0f);
}

TEST_F(BushCardViewTest, PlayIsLabelledWithTheLevelsBerriesAndLocalizedOnlyOnce) {
    card->UpdateItem(nullptr, nullptr, nullptr, 10, 4);
    EXPECT_EQ(PlayLabel(), "Pick 4");
    // The text shown is now "Pick 4", which has no placeholder left. Formatting it again would
    // keep the 4, so the card must go back to "Pick {0}".
    card->UpdateItem(nullptr, nullptr, nullptr, 36, 12);
    EXPECT_EQ(PlayLabel(), "Pick 12") << "the stored label is formatted again, not the last text";
    card->playButton->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

TEST_F(BushCardViewTest, ACountdownShowsTheAdvertisementInPlaceOfPlayAndNoneShowsPlay) {
    card->UpdateItem(nullptr, nullptr, nullptr, 10, 4);
    card->UpdateTimer(std::string("00:15"));
    EXPECT_TRUE(card->timerText->gameObject().ActiveSelf());
    EXPECT_EQ(card->timerText->GetText(), "00:15");
    EXPECT_FALSE(card->playButton->gameObject().ActiveSelf());
    ASSERT_NE(card->adButton, nullptr);
    EXPECT_TRUE(card->adButton->gameObject().ActiveSelf());
    EXPECT_EQ(card->adButton->gameObject().GetComponentInChildren<engine::Text>(true)->GetText(),
              "Regrow now");
    // Both buttons run the card's one action; which one shows decides what the player sees.
    card->adButton->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    card->UpdateTimer(std::nullopt);
    EXPECT_FALSE(card->timerText->gameObject().ActiveSelf());
    EXPECT_FALSE(card->adButton->gameObject().ActiveSelf());
    EXPECT_TRUE(card->playButton->gameObject().ActiveSelf());
    card->UpdateTimer(std::string());
    EXPECT_TRUE(card->playButton->gameObject().ActiveSelf()) << "an empty text counts as none";
}

TEST_F(BushCardViewTest, WithoutATimerTextItSaysSoAndLeavesTheButtons) {
    std::vector<std::string> errors;
    // The hook holds a reference to the local vector, so it has to be removed before the test
    // returns.
    const auto hook =
        engine::EngineLog::AddHook([&errors](engine::LogLevel level, const std::string& message) {
            if (level == engine::LogLevel::ERROR) {
                errors.push_back(message);
            }
        });
    // Without a text to count down in, the card logs one error and must not swap play for the
    // advertisement.
    card->timerText = nullptr;
    card->UpdateTimer(std::string("00:15"));
    engine::EngineLog::RemoveHook(hook);
    EXPECT_EQ(errors, (std::vector<std::string>{"No timer text reference!"}));
    EXPECT_TRUE(card->playButton->gameObject().ActiveSelf());
}

TEST_F(BushCardViewTest, GrowsInOverAFifthOfASecondAndFoldsAwayWhenHidden) {
    int shows = 0;
    int hides = 0;
    card->OnShow().Add(common::Action<>::From([&shows] { ++shows; }));
    card->OnHide().Add(common::Action<>::From([&hides] { ++hides; }));
    ASSERT_TRUE(card->IsHidden());
    card->Show();
    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(card->IsHidden());
    // Six frames end before the animation does, so the panel is caught while still growing.
    Frames(6);
    EXPECT_LT(card->panel->LocalScale().x, 1.0f);
    // A full duration on top of those six frames is certain to pass the end.
    Seconds(BushCardView::ANIM_DURATION);
    EXPECT_FLOAT_EQ(card->panel->LocalScale().x, 1.0f);
    // OnHide is raised during this call, but IsHidden turns true only when the fold ends. Code
    // that needs the card gone must wait for the latter.
    card->Hide();
    EXPECT_EQ(hides, 1) << "raised at once";
    EXPECT_FALSE(card->IsHidden()) << "still folding away";
    Seconds(BushCardView::ANIM_DURATION + 0.05);
    EXPECT_TRUE(card->IsHidden());
}

TEST_F(BushCardViewTest, ReTargetingRightAfterAHideLeavesTheCardShown) {
    card->Show();
    Seconds(BushCardView::ANIM_DURATION);
    card->Hide();
    // The fold from the line above is still running. If Show left it alive, its end would hide the
    // card again, so the wait below goes past that moment before checking.
    card->Show();
    Seconds(BushCardView::ANIM_DURATION + 0.1);
    EXPECT_FALSE(card->IsHidden());
    EXPECT_FLOAT_EQ(card->panel->LocalScale().x, 1.0f);
}

} // namespace
} // namespace ov::main::test
