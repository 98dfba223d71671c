/*
 * Plays rewarded ad requests through the running game against a configurable test network, and
 * checks the text flag that sets such a network up. A garden test first configures the network,
 * then makes a request through the game's ad service and advances game time. The results are read
 * from the ad view, the loading window and two counters that the request's callbacks raise. The
 * flag tests need no game: they parse strings and apply the result over existing settings.
 */
#include "main/ads/TestAdNetwork.h"
#include "main/ads/TestAdNetworkFlag.h"
#include "main/ads/TestAdView.h"
#include "main/level/controller/LevelGame.h"
#include "main/windows/LoadingAdView.h"

#include "businesslogic/ads/IAdService.h"
#include "businesslogic/i18n/II18nService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace ov::main {
namespace {

using testing::LevelGame;

// The real game of a returning player (consents given) in the garden, with the test network set per test.
class AdsInTheGardenTest : public ::testing::Test {
protected:
    // Call this before RequestRewarded, as the request meets whatever the network is set to. The
    // order here is fill, latency, failure, while the settings start with latency:
    // UseNetwork(0.0f, 0.1f, 0.0f) becomes {0.1, 0.0, 0.0, 1.0}.
    void UseNetwork(float fill, float latency, float failure, float adSeconds = 1.0f) {
        auto* view = game.engine.FindObjectOfType<TestAdView>(true);
        Network().Configure(TestAdNetworkSettings{latency, fill, failure, adSeconds}, *view);
    }
    TestAdNetwork& Network() const { return *game.engine.FindObjectOfType<TestAdNetwork>(true); }
    TestAdView& Ad() const { return *game.engine.FindObjectOfType<TestAdView>(true); }
    LoadingAdView& Loading() const { return *game.engine.FindObjectOfType<LoadingAdView>(true); }
    // A missing button counts as not shown. The whole hierarchy is asked, so a button that is
    // active itself but sits under a hidden parent does not count either.
    bool ButtonShows(const engine::Button* button) const {
        return button != nullptr && button->gameObject().ActiveInHierarchy();
    }

    // Counting the callbacks, rather than setting flags, lets a test notice a reward that is
    // granted twice.
    void RequestRewarded() {
        game.AppLocator()->Get<businesslogic::IAdService>()->ShowAd(
            data::AdType::REWARDED, common::Action<>::From([this] { ++rewards; }),
            common::Action<>::From([this] { ++failures; }));
    }

    LevelGame game;
    int rewards = 0;
    int failures = 0;
};

TEST_F(AdsInTheGardenTest, TheRewardComesWhenTheCountdownEndsAndTheCloseButtonOnlyThen) {
    UseNetwork(1.0f, 0.2f, 0.0f, 1.0f);
    RequestRewarded();
    EXPECT_TRUE(Loading().SpinnerVisible()) << "the loading window covers the wait";
    // The wait is bounded, so an ad that never appears fails the test instead of hanging it.
    // ASSERT stops here because the checks below need the ad on screen.
    ASSERT_TRUE(game.RunUntil([this] { return Ad().IsShowing(); }, 120));
    EXPECT_TRUE(Loading().IsHidden()) << "the ad on screen hides the loading window";
    EXPECT_EQ(Network().Showing(), data::AdType::REWARDED);
    // Halfway through the ad of one second there must be no reward and no way to close it. The 0.7
    // s further down bring the total to 1.2 s, past the end of the countdown.
    game.RunSeconds(0.5);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(ButtonShows(Ad().parts.closeButton));
    game.RunSeconds(0.7);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(ButtonShows(Ad().parts.closeButton));
    Ad().parts.closeButton->onClick.Invoke();
    game.RunSeconds(0.1);
    EXPECT_FALSE(Ad().IsShowing());
    EXPECT_FALSE(Network().Showing().has_value());
    // Closing comes after the grant and must not repeat it, so the count is still one.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(AdsInTheGardenTest, WithoutFillTheLoadingWindowTurnsToItsErrorAndItsButtonClosesIt) {
    // With a fill of zero no ad is found, but the answer still takes the latency of 0.1 s. That
    // leaves time to see the spinner before the error replaces it.
    UseNetwork(0.0f, 0.1f, 0.0f);
    RequestRewarded();
    EXPECT_TRUE(Loading().SpinnerVisible());
    EXPECT_FALSE(ButtonShows(Loading().GetParts().actionButton));
    game.RunSeconds(0.5);
    const auto texts = game.AppLocator()->Get<businesslogic::II18nService>();
    EXPECT_FALSE(Loading().SpinnerVisible());
    EXPECT_TRUE(ButtonShows(Loading().GetParts().actionButton));
    // The expected text is looked up by the same key the window uses, so the check holds in
    // whichever language the game runs.
    EXPECT_EQ(Loading().GetParts().message->GetText(), texts->GetLocalizedTextByKey(LoadingAdView::ERRORTXT));
    // A later request spins again with the error text still in the message.
    Loading().Show();
    EXPECT_TRUE(Loading().SpinnerVisible());
    EXPECT_EQ(Loading().GetParts().message->GetText(), texts->GetLocalizedTextByKey(LoadingAdView::ERRORTXT));
    Loading().GetParts().actionButton->onClick.Invoke();
    EXPECT_TRUE(Loading().IsHidden());
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsInTheGardenTest, AnAdThatFailsToShowIsReportedAndGrantsNothing) {
    // Here an ad is found, as fill is 1, and showing it then fails, as failure is 1. The previous
    // case with no fill stops one step earlier.
    UseNetwork(1.0f, 0.1f, 1.0f);
    RequestRewarded();
    game.RunSeconds(0.5);
    EXPECT_FALSE(Ad().IsShowing());
    EXPECT_TRUE(ButtonShows(Loading().GetParts().actionButton)) << "the failure shows the error";
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsInTheGardenTest, TheSpinnerTurnsAboutTheScreensAxisEachFixedStep) {
    // A latency of 30 s keeps the loading window open for the whole half second in which the
    // spinner is measured.
    UseNetwork(1.0f, 30.0f, 0.0f);
    RequestRewarded();
    // The spinner is the card's last part.
    const auto* icon = Loading().GetParts().window->Children().back();
    const glm::quat before = icon->LocalRotation();
    game.RunSeconds(0.5);
    const glm::quat after = icon->LocalRotation();
    // A turn about z by an angle has sin(angle / 2) as the quaternion's z and leaves x and y at
    // zero. A change in z with x and y still near zero therefore means a turn in the plane of the
    // screen.
    EXPECT_GT(std::abs(after.z - before.z), 0.1f);
    EXPECT_NEAR(after.x, 0.0f, 1e-5f);
    EXPECT_NEAR(after.y, 0.0f, 1e-5f);
}

TEST(TestAdNetworkFlagTest, ReadsAnyOfTheThreeValuesAndRefusesTheRest) {
    const auto all = TestAdNetworkFlag::Parse("fill=1,latency=0.1,fail=0");
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->fillRate, 1.0f);
    EXPECT_FLOAT_EQ(*all->latencySeconds, 0.1f);
    EXPECT_EQ(all->failureRate, 0.0f);
    // The keys may come in a different order and some may be left out. A key that is left out
    // stays empty instead of becoming zero, so Apply can tell it from a given value.
    const auto some = TestAdNetworkFlag::Parse("fail=0.5,fill=0");
    ASSERT_TRUE(some.has_value());
    EXPECT_FALSE(some->latencySeconds.has_value());
    // The given values replace the old ones and the rest stay: fill goes from 0.9 to 0, failure
    // from 0.1 to 0.5, and latency keeps its 2.0.
    const TestAdNetworkSettings applied =
        TestAdNetworkFlag::Apply(TestAdNetworkSettings{2.0f, 0.9f, 0.1f, 5.0f}, *some);
    EXPECT_EQ(applied.latencySeconds, 2.0f);
    EXPECT_EQ(applied.fillRate, 0.0f);
    EXPECT_EQ(applied.failureRate, 0.5f);
    // Among the refused forms are a key without a value, values out of range, a value that is not
    // a number, a repeated key, a trailing comma, an unknown key and hexadecimal notation.
    for (const char* bad : {"", "fill", "fill=", "fill=1.5", "fail=-0.1", "latency=3601", "latency=nan",
                            "fill=1,fill=1", "fill=1,", "speed=2", "fill=0x1"}) {
        std::string error;
        EXPECT_FALSE(TestAdNetworkFlag::Parse(bad, &error).has_value()) << bad;
        // A refusal must also fill in the error with the accepted form, so that whoever typed the
        // flag can correct it.
        EXPECT_NE(error.find("fill=F,latency=S,fail=F"), std::string::npos) << bad;
    }
}

} // namespace
} // namespace ov::main
