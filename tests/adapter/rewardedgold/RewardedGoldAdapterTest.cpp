/*
 * Drives a RewardedGoldAdapter through the faked garden scene and checks gold, stored cool-down
 * end and window text after ads that complete, fail or arrive late. A test makes a presenter,
 * calls Show, taps the window, which hands the ad request to the fake ad service, and then
 * completes or fails that request by hand. Time stands still until Wait moves the clock and
 * timers, so tick values can be compared exactly. Presenters made on the same fakes share one
 * window and one profile, which is how reloads and restarts are imitated.
 */
#include "adapter/rewardedgold/RewardedGoldAdapter.h"

#include "adapter/rewardedgold/RewardedGoldFakes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace ov::adapter {
namespace {

// An amount of 50 and a cool-down of 300 s.
class RewardedGoldAdapterTest : public ::testing::Test {
protected:
    // Starting at 100 rather than 0 tells a reward added to the balance (150) from one that
    // replaces it (50).
    RewardedGoldAdapterTest() { rewarded.metaContext->Gold().SetField(100); }

    // A second call gives another presenter over the same services, window and profile, and both
    // would count into succeeded.
    std::unique_ptr<RewardedGoldAdapter> Presenter() {
        return std::make_unique<RewardedGoldAdapter>(rewarded.locator,
                                                     common::Action<>::From([this] { ++succeeded; }));
    }
    int Gold() const { return rewarded.storage->Gold(); }
    // Counts from the fake clock's present time, so the same argument gives a later end once Wait
    // has run.
    std::int64_t TicksIn(double seconds) const {
        return (rewarded.now + common::TimeSpan::FromSeconds(seconds)).Ticks();
    }

    fakes::FakeRewardedGold rewarded;
    int succeeded = 0;
};

TEST_F(RewardedGoldAdapterTest, ANewPlayerFindsTheRewardInTheMessageAndTheButtonOpen) {
    const auto presenter = Presenter();
    EXPECT_EQ(rewarded.Window()->amount, 50);
    presenter->Show();
    EXPECT_TRUE(rewarded.Window()->open);
    // The view's timer starts as "unset", so an empty text proves that Show wrote it.
    EXPECT_EQ(rewarded.Window()->timer, "") << "no stored time is far in the past";
    EXPECT_EQ(presenter->SecondsLeft(), 0.0);
}

TEST_F(RewardedGoldAdapterTest, AWatchedAdGivesTheGoldAndLocksTheWindowUntilTheTickAt300Seconds) {
    const auto presenter = Presenter();
    presenter->Show();
    ASSERT_TRUE(rewarded.Window()->Tap());
    EXPECT_FALSE(rewarded.Window()->open) << "the window makes way for the ad";
    ASSERT_EQ(rewarded.ads->types, (std::vector<data::AdType>{data::AdType::REWARDED}));

    rewarded.ads->Complete();
    EXPECT_EQ(Gold(), 150);
    EXPECT_EQ(succeeded, 1);
    // The clock has not moved since the ad completed, so the end is exactly 300 s from now,
    // without a tolerance.
    EXPECT_EQ(rewarded.profile->storedDelay, TicksIn(300.0)) << "written at once";

    constexpr double FRAME = 1.0 / 60.0;
    // One single step: 300 s less a sixtieth leaves 299.98 s, which truncates to 04:59.
    rewarded.Wait(FRAME, FRAME);
    presenter->Show();
    EXPECT_EQ(rewarded.Window()->timer, "04:59") << "seconds are truncated";
    EXPECT_FALSE(rewarded.Window()->Tap());
    rewarded.Wait(1.0, FRAME);
    EXPECT_EQ(rewarded.Window()->timer, "04:59") << "the first tick shows the time left after it";
    // Frame by frame with the window up: it opens at the first tick once 300 s have passed.
    double elapsed = 1.0 + FRAME;
    // The limit of 310 s ends the loop if the window never unlocks; the upper bound on elapsed
    // below then fails the test.
    while (rewarded.Window()->Locked() && elapsed < 310.0) {
        rewarded.Wait(FRAME, FRAME);
        elapsed += FRAME;
    }
    EXPECT_GE(elapsed, 300.0);
    EXPECT_LT(elapsed, 301.1) << "a tick comes every second and a frame";
    EXPECT_EQ(rewarded.Window()->timer, "");
    EXPECT_TRUE(rewarded.Window()->Tap());
    EXPECT_EQ(rewarded.ads->types.size(), 2u);
}

// The profile saves on each storage announcement and on the cool-down's own save: each must see the gold and
// the cool-down together, or a kill between the two leaves the gold without the lock on the next ad.
TEST_F(RewardedGoldAdapterTest, EverySaveOfTheRewardHoldsTheGoldAndTheCoolDownTogether) {
    std::vector<std::pair<int, std::int64_t>> saved;
    const auto record = [this, &saved] { saved.emplace_back(Gold(), rewarded.profile->storedDelay); };
    // Both ways to a save use the same recorder, hooked up before the reward. Were the gold
    // announced before the end was stored, the first pair would be (150, 0) and the delay check
    // would fail.
    rewarded.storage->OnUpdateStorage().Add(common::Action<>::From(record));
    rewarded.profile->onSave = record;
    const auto presenter = Presenter();
    presenter->Show();
    ASSERT_TRUE(rewarded.Window()->Tap());
    rewarded.ads->Complete();
    // Without this an empty list would pass the loop below unchecked.
    ASSERT_FALSE(saved.empty());
    for (const auto& [gold, delay] : saved) {
        EXPECT_EQ(gold, 150);
        EXPECT_EQ(delay, TicksIn(300.0));
    }
}

// The garden may be loaded again while the ad loads (its presenters destroyed, new ones made): the reward
// still reaches the player, and a presenter of the new garden shows it and does not write the old end back.
TEST_F(RewardedGoldAdapterTest, ARewardArrivingAfterTheGardenWasLoadedAgainStillReachesThePlayer) {
    for (const bool newGardenOpenedTheWindow : {false, true}) {
        SCOPED_TRACE(newGardenOpenedTheWindow ? "the new garden's window open"
                                              : "no window in the new garden");
        // New fakes for each case, because the first one leaves a running cool-down and 150 gold
        // behind.
        fakes::FakeRewardedGold fresh;
        fresh.metaContext->Gold().SetField(100);
        int feedbacks = 0;
        const auto make = [&fresh, &feedbacks] {
            return std::make_unique<RewardedGoldAdapter>(
                fresh.locator, common::Action<>::From([&feedbacks] { ++feedbacks; }));
        };
        auto asked = make();
        asked->Show();
        ASSERT_TRUE(fresh.Window()->Tap());
        // The asking presenter goes while its request is still pending in the fake ad service, so
        // the completion below has to work without it.
        asked->Destroy();
        asked.reset();
        std::unique_ptr<RewardedGoldAdapter> later;
        if (newGardenOpenedTheWindow) {
            later = make();
            later->Show();
        }
        fresh.ads->Complete();
        EXPECT_EQ(fresh.storage->Gold(), 150);
        const std::int64_t coolDownEnd = (fresh.now + common::TimeSpan::FromSeconds(300.0)).Ticks();
        EXPECT_EQ(fresh.profile->storedDelay, coolDownEnd);
        if (later == nullptr) {
            later = make();
            later->Show();
        } else {
            EXPECT_EQ(feedbacks, 1) << "the open shop plays its reward feedback";
        }
        // No time has passed since the reward, so the full 300 s show, untruncated.
        EXPECT_EQ(fresh.Window()->timer, "05:00");
        // Destroying a presenter can write the cool-down, so one still holding the end it read
        // before the reward would overwrite the new one here.
        later->Destroy();
        EXPECT_EQ(fresh.profile->storedDelay, coolDownEnd) << "leaving keeps the new cool-down";
    }
}

TEST_F(RewardedGoldAdapterTest, AFailedAdGivesNothingAndLeavesTheWindowOpenForAnotherTry) {
    const auto presenter = Presenter();
    presenter->Show();
    ASSERT_TRUE(rewarded.Window()->Tap());
    rewarded.ads->Fail();
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(succeeded, 0);
    // Counts writes instead of comparing the value, so even writing the same time again would
    // fail.
    EXPECT_EQ(rewarded.profile->delaySaves, 0) << "the stored time stays as it was";
    presenter->Show();
    EXPECT_EQ(rewarded.Window()->timer, "");
    EXPECT_TRUE(rewarded.Window()->Tap());
    EXPECT_EQ(rewarded.ads->types.size(), 2u);
}

TEST_F(RewardedGoldAdapterTest, TheCoolDownRunsOnWhileClosedAndAcrossARestart) {
    // Set before the presenter exists, as if an earlier run had left two minutes to go.
    rewarded.profile->storedDelay = TicksIn(120.0);
    auto presenter = Presenter();
    presenter->Show();
    EXPECT_EQ(rewarded.Window()->timer, "02:00") << "locked at once";
    rewarded.Window()->Hide();
    // Steps of 0.1 s overshoot 30.05 to 30.1 s, which leaves 89.9 s: the label truncates to 01:29,
    // while SecondsLeft gives 90.0.
    rewarded.Wait(30.05);
    EXPECT_EQ(rewarded.Window()->timer, "02:00") << "a closed window is not written";
    presenter->Show();
    EXPECT_EQ(rewarded.Window()->timer, "01:29");
    EXPECT_EQ(presenter->SecondsLeft(), 90.0);

    const std::int64_t stored = rewarded.profile->storedDelay;
    presenter->Destroy();
    EXPECT_EQ(rewarded.profile->storedDelay, stored) << "the countdown never moved the end";
    presenter.reset();
    rewarded.Wait(10.0);
    EXPECT_EQ(rewarded.Window()->timer, "01:29") << "the destroyed countdown is stopped";

    // A new presenter on the same profile stands for the next run. 40.1 s have gone by now, so
    // 79.9 s remain and show as 01:19.
    const auto nextRun = Presenter();
    nextRun->Show();
    EXPECT_EQ(rewarded.Window()->timer, "01:19");
}

} // namespace
} // namespace ov::adapter
