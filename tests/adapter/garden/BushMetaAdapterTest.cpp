/*
 * Checks the way from a tap on a bush to the shared card: how the time left until a bush is full
 * turns into berries, a countdown or an offer to play, and what a click on the card then does. A
 * test plants bushes in the fake garden, opens an adapter over its scene, taps a view and reads
 * what the fake card, ad service and scene loader recorded. Time stands still unless a test moves
 * it: Wait moves the clock and the timers together, while assigning to the clock alone runs no
 * tick. Destroy closes a garden.
 */
#include "adapter/garden/BushMetaAdapter.h"
#include "adapter/garden/GardenAdapter.h"

#include "adapter/garden/GardenFakes.h"

#include <gtest/gtest.h>

namespace ov::adapter {
namespace {

using fakes::FakeGarden;
using fakes::GardenBush;

// P = 10 s per berry, L = 4 berries a level, N = 10 on a full bush, R = 3 per advertisement:
// V = 40 s, T = 100 s, so the bush is playable once no more than 60 s of regrowth are left.
class GardenRegrowthTest : public ::testing::Test {
protected:
    // The adapter gets nothing but the scene locator, so planted bushes and deferred views must be
    // set up before this call. The caller holds the pointer and decides when the garden closes.
    std::shared_ptr<GardenAdapter> OpenGarden() { return std::make_shared<GardenAdapter>(garden.scene); }
    // Taps the bush's view as a finger would.
    void Tap(int viewIndex) { garden.bushViews->created.at(viewIndex)->Click(); }
    fakes::FakeBushCardView& Card() { return *garden.metaViews->card; }

    FakeGarden garden;
    // One entity can serve several planted bushes: it holds constant figures, while the slot and
    // the regrowth moment belong to the meta data that Plant makes. Two bushes are therefore told
    // apart by their meta data pointers.
    std::shared_ptr<GardenBush> bush = std::make_shared<GardenBush>(101, 10.0f, 4, 10, 3);
};

struct RegrowthCase {
    double secondsToFull;
    int berriesLeft;
    const char* timer; // empty: the card offers play
};

class GardenRegrowthCaseTest : public GardenRegrowthTest,
                               public ::testing::WithParamInterface<RegrowthCase> {};

// No time passes here, so the figures come from opening and tapping, not from a tick. With 75 s
// left, 7.5 berries are missing and 2.5 have grown, shown as 2; the timer counts down to 60 s
// left, not to full.
TEST_P(GardenRegrowthCaseTest, CardShowsTheBerriesAndPlayOrTheTimeUntilPlayable) {
    garden.Plant(0, bush, 0, GetParam().secondsToFull);
    const auto gardenAdapter = OpenGarden();
    Tap(0);
    EXPECT_EQ(Card().berries, GetParam().berriesLeft);
    EXPECT_EQ(Card().timer, GetParam().timer);
    EXPECT_EQ(Card().total, 10);
    EXPECT_EQ(Card().level, 4);
    gardenAdapter->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Regrowth, GardenRegrowthCaseTest,
                         ::testing::Values(RegrowthCase{25.0, 7, ""},      // 10 - 2.5, truncated; playable
                                           RegrowthCase{75.0, 2, "00:15"}, // 75 - 60 s until playable
                                           RegrowthCase{60.5, 3, "00:01"}, // whole seconds, rounded up
                                           RegrowthCase{-500.0, 10, ""})); // full long ago

// The garden shows a playable bush without a tap: the view hears when a level's worth has regrown, and when a
// level has taken it again.
TEST_F(GardenRegrowthTest, TheBushsViewKnowsWhetherALevelsWorthHasRegrown) {
    const auto meta = garden.Plant(0, bush, 0, 62.5);
    const auto gardenAdapter = OpenGarden();
    const auto& view = *garden.bushViews->created.at(0);
    // The flag is an optional, so this check also fails if the view was never told anything. After
    // the 4 s wait 58.5 s are left, which is under the 60 s limit.
    EXPECT_EQ(view.playable, false) << "2.5 s short of a level's worth";
    garden.Wait(4.0);
    EXPECT_EQ(view.playable, true);
    gardenAdapter->GetBush(meta)->Model()->RestoreTimer();
    EXPECT_EQ(view.playable, true) << "an advertisement's regrowth keeps it playable";
    gardenAdapter->Destroy();
}

TEST_F(GardenRegrowthTest, TheHourIsNotShownOnTheCard) {
    // V - T = 10 x (10 - 20) = -100 s: 3660 s until playable is an hour and one minute.
    const auto bigBush = std::make_shared<GardenBush>(102, 10.0f, 10, 20, 3);
    garden.Plant(0, bigBush, 0, 3760.0);
    const auto gardenAdapter = OpenGarden();
    Tap(0);
    EXPECT_EQ(Card().timer, "01:00");
    gardenAdapter->Destroy();
}

TEST_F(GardenRegrowthTest, AnOpenGardenCountsDownWithTheClockAndNeverMovesTheStoredMoment) {
    const auto meta = garden.Plant(0, bush, 0, 90.0);
    const common::DateTime saved = meta->RestoringTime();
    const auto gardenAdapter = OpenGarden();
    Tap(0);
    ASSERT_EQ(Card().timer, "00:30");
    garden.Wait(11.0);
    // After 11 s, 79 s are left: 19 s until playable and 10 - 7.9 = 2.1 berries. A tick that also
    // moved the stored moment would count the same seconds twice and show 00:08.
    EXPECT_EQ(meta->RestoringTime(), saved) << "the saved moment is the truth; the countdown only reads it";
    EXPECT_EQ(Card().timer, "00:19") << "eleven seconds of clock take eleven seconds off, not twice that";
    EXPECT_EQ(Card().berries, 2);
    gardenAdapter->Destroy();
}

TEST_F(GardenRegrowthTest, AShiftedClockShowsAtTheNextTick) {
    garden.Plant(0, bush, 0, 600.0);
    const auto gardenAdapter = OpenGarden();
    Tap(0);
    ASSERT_EQ(Card().timer, "09:00");
    // Moves the wall clock without running the timers, so the card learns of it in the Wait that
    // follows. Of the 600 s, 50 remain here and 48.8 after the wait, which makes 5.12 berries.
    garden.now = garden.now + common::TimeSpan::FromSeconds(550.0);
    garden.Wait(1.2);
    EXPECT_TRUE(Card().Playable()) << "48.8 s left: a level's worth has regrown";
    EXPECT_EQ(Card().berries, 5);
    // Puts the full moment more than 150 s into the past; the count must stop at the bush's total.
    garden.now = garden.now + common::TimeSpan::FromSeconds(200.0);
    garden.Wait(1.2);
    EXPECT_EQ(Card().berries, 10);
    gardenAdapter->Destroy();
}

TEST_F(GardenRegrowthTest, CountdownEndsInPlayAndTheTimerStopsWhenTheBushIsFull) {
    const auto meta = garden.Plant(0, bush, 0, 62.5);
    const auto gardenAdapter = OpenGarden();
    Tap(0);
    ASSERT_EQ(Card().timer, "00:03");
    garden.Wait(4.0);
    EXPECT_TRUE(Card().Playable());
    EXPECT_EQ(Card().berries, 4);
    const int timerUpdates = Card().timerUpdates;
    garden.Wait(70.0);
    EXPECT_EQ(Card().berries, 10);
    EXPECT_EQ(Card().timerUpdates, timerUpdates) << "the card stays on play once it got there";
    const auto model = gardenAdapter->GetBush(meta)->Model();
    // A tick would work this difference out again from a clock that has moved on 5 s, so an
    // unchanged value shows that the timer has stopped.
    const double diffAtFull = model->RestoringTimeDiff();
    garden.Wait(5.0);
    EXPECT_EQ(model->RestoringTimeDiff(), diffAtFull) << "no tick after the bush is full";
    gardenAdapter->Destroy();
}

TEST_F(GardenRegrowthTest, TheAdvertisementShortcutPullsTheMomentEarlierAndEndsTheCountdown) {
    const auto meta = garden.Plant(0, bush, 0, 95.0);
    const auto gardenAdapter = OpenGarden();
    Tap(0);
    ASSERT_EQ(Card().timer, "00:35");
    // The shortcut ends the countdown by itself, whatever the 60 s limit says: 65 s left means 3.5
    // berries, shown as 3 of the 4 a level needs, and the card still has to offer play.
    gardenAdapter->GetBush(meta)->Model()->RestoreTimer();
    EXPECT_NEAR(garden.Remaining(*meta), 65.0, 1e-3) << "P x R = 30 s earlier";
    EXPECT_EQ(Card().berries, 3);
    EXPECT_TRUE(Card().Playable()) << "the countdown goes even though the bush lacks a berry";
    gardenAdapter->Destroy();
}

TEST_F(GardenRegrowthTest, PlayLoadsTheLevelOnlyWithALevelsWorthOfBerries) {
    const auto ready = garden.Plant(0, bush, 0, 25.0);
    garden.Plant(1, bush, 1, 75.0);
    const auto gardenAdapter = OpenGarden();
    // Views are indexed in the order they were delivered, here the order of planting. The bush
    // short of berries is clicked first, while the list of loaded levels is still empty.
    Tap(1);
    Card().Click();
    EXPECT_TRUE(garden.sceneLoading->levels.empty());
    EXPECT_EQ(garden.ads->requests.size(), 1u) << "short of berries the card asks for an advertisement";
    Tap(0);
    EXPECT_EQ(garden.appContext->CurrentBush(), ready) << "the tapped bush is the selected one";
    Card().Click();
    ASSERT_EQ(garden.sceneLoading->levels.size(), 1u);
    EXPECT_EQ(garden.sceneLoading->levels[0], ready);
    gardenAdapter->Destroy();
}

TEST_F(GardenRegrowthTest, TheRewardOfTheCardsAdvertisementRegrowsTheBushByPTimesR) {
    const auto short75 = garden.Plant(0, bush, 0, 75.0);
    const auto gardenAdapter = OpenGarden();
    Tap(0);
    Card().Click();
    ASSERT_EQ(garden.ads->requests.size(), 1u);
    EXPECT_EQ(garden.ads->requests[0].type, data::AdType::REWARDED);
    // A failed ad changes nothing.
    if (garden.ads->requests[0].onFail) {
        garden.ads->requests[0].onFail();
    }
    EXPECT_NEAR(garden.Remaining(*short75), 75.0, 1e-6);
    EXPECT_EQ(garden.profile->saves, 0);
    garden.ads->requests[0].onComplete();
    // 3 berries of 10 s each sooner: 45 s left, playable (no more than 60 s), and the card shows play.
    EXPECT_NEAR(garden.Remaining(*short75), 45.0, 1e-6);
    // Saved at once: a game killed right after the ad keeps the regrowth it was watched for.
    EXPECT_EQ(garden.profile->saves, 1);
    // The profile copies the moments while it saves, so this equality also shows that the regrowth
    // was applied before the save and not after it.
    EXPECT_EQ(garden.profile->saved, std::vector<common::DateTime>{short75->RestoringTime()});
    EXPECT_TRUE(Card().Playable());
    Card().Click();
    EXPECT_EQ(garden.sceneLoading->levels.size(), 1u);
    gardenAdapter->Destroy();
}

// The card shows the last tick's berries; a tap between two ticks acts on the bush as the clock has it
// then: play once a level's worth has regrown, the advertisement only while it has not.
TEST_F(GardenRegrowthTest, TheCardsButtonActsOnTheBushAtTheMomentOfTheTap) {
    struct Case {
        const char* name;
        double secondsToFull;
        double clockMoves; // without a tick in between
        bool cardShowsPlay;
        bool loadsLevel;
    };
    const Case cases[] = {
        {"playable since the last tick", 61.5, 1.6, false, true},
        {"short again after the clock went back", 25.0, -100.0, true, false},
        {"still short", 75.0, 1.6, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A garden per case, because requests and levels add up over clicks and the clock gets
        // shifted. The helpers of the fixture work on its own garden, so they are spelled out
        // here.
        FakeGarden fresh;
        fresh.Plant(0, bush, 0, c.secondsToFull);
        const auto gardenAdapter = std::make_shared<GardenAdapter>(fresh.scene);
        fresh.bushViews->created.at(0)->Click();
        ASSERT_EQ(fresh.metaViews->card->Playable(), c.cardShowsPlay);
        // The first case has 61.5 - 1.6 = 59.9 s left, under the limit although the card still
        // counts down. The second has 25 + 100 = 125 s, over it although the card offers play. The
        // third has 73.4 s and is short both times.
        fresh.now = fresh.now + common::TimeSpan::FromSeconds(c.clockMoves);
        fresh.metaViews->card->Click();
        EXPECT_EQ(fresh.sceneLoading->levels.size(), c.loadsLevel ? 1u : 0u);
        EXPECT_EQ(fresh.ads->requests.size(), c.loadsLevel ? 0u : 1u);
        gardenAdapter->Destroy();
    }
}

TEST_F(GardenRegrowthTest, ASecondTapReTargetsTheOneCard) {
    garden.Plant(0, bush, 0, 75.0);
    garden.Plant(1, bush, 3, 0.0);
    const auto gardenAdapter = OpenGarden();
    Tap(0);
    const auto card = gardenAdapter->BushCard();
    EXPECT_EQ(Card().shows, 1);
    EXPECT_EQ(Card().sounds, 1);
    Tap(1);
    EXPECT_EQ(gardenAdapter->BushCard(), card) << "one card per garden";
    EXPECT_EQ(Card().hides, 1);
    EXPECT_EQ(Card().shows, 2);
    EXPECT_EQ(Card().position, (data::OVVector3{3.0f, 0.0f, 0.0f})) << "the card stands at the second bush";
    EXPECT_EQ(Card().berries, 10);
    EXPECT_TRUE(Card().Playable());
    // The first bush has 70 s left after this, so its ticks would put 3 berries and 00:10 on the
    // card if they still reached it.
    garden.Wait(5.0);
    EXPECT_EQ(Card().berries, 10) << "the first bush's countdown no longer reaches the card";
    EXPECT_TRUE(Card().Playable());
    gardenAdapter->Destroy();
}

TEST_F(GardenRegrowthTest, BushesStandOnTheirSlotsUnderTheGardenView) {
    garden.Plant(0, bush, 2, 0.0);
    const auto gardenAdapter = OpenGarden();
    ASSERT_EQ(garden.bushViews->created.size(), 1u);
    const auto& view = *garden.bushViews->created[0];
    EXPECT_TRUE(view.shown);
    EXPECT_EQ(view.parent, garden.gardenViews->view);
    EXPECT_EQ(view.position, (data::OVVector3{2.0f, 0.0f, 0.0f}));
    gardenAdapter->Destroy();
}

TEST_F(GardenRegrowthTest, ABoughtBushAppearsAtOnceAndIsCounted) {
    garden.Plant(0, bush, 0, 0.0);
    const auto gardenAdapter = OpenGarden();
    ASSERT_EQ(gardenAdapter->Model()->ItemsCount(), 1);
    const auto bought = std::make_shared<data::BushMetaData>(1, bush, 1, common::DateTime::MinValue());
    // Bought through the service, not planted: the open adapter learns of the bush that way and
    // must have its model, presenter and view by the time the call returns.
    ASSERT_TRUE(garden.gardenService->AddNewBush(bought));
    EXPECT_EQ(gardenAdapter->Model()->ItemsCount(), 2);
    EXPECT_NE(gardenAdapter->GetBush(bought), nullptr);
    EXPECT_EQ(garden.bushViews->created.size(), 2u);
    gardenAdapter->Destroy();
}

TEST_F(GardenRegrowthTest, ASecondVisitMakesOnePresenterPerBush) {
    garden.Plant(0, bush, 0, 0.0);
    garden.Plant(1, bush, 1, 0.0);
    // Repeats the IDs 0 and 1 in new objects, so the update has to recognise known bushes by
    // something other than their pointers.
    const data::GardenEntity saved({std::make_shared<data::BushMetaData>(0, bush, 0, common::DateTime()),
                                    std::make_shared<data::BushMetaData>(1, bush, 1, common::DateTime())});
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_FALSE(garden.gardenService->UpdateGarden(saved));
        const auto gardenAdapter = OpenGarden();
        EXPECT_EQ(gardenAdapter->Model()->ItemsCount(), 2);
        gardenAdapter->Destroy();
    }
    EXPECT_EQ(garden.garden->BushesMetaData().Count(), 2u);
}

TEST_F(GardenRegrowthTest, ALeftGardenIgnoresLateViewsPurchasesAndTicks) {
    garden.bushViews->deferred = true;
    garden.Plant(0, bush, 0, 90.0);
    const auto gardenAdapter = OpenGarden();
    const auto presenter = gardenAdapter->GetBush(garden.garden->BushesMetaData().At(0));
    gardenAdapter->Destroy();
    // Runs the callback handed over before Destroy. The fake creates the view regardless, so its
    // shown flag tells whether the closed garden made use of it.
    garden.bushViews->DeliverAll();
    EXPECT_EQ(presenter->View(), nullptr) << "a view that arrives after the garden closed is not taken";
    EXPECT_FALSE(garden.bushViews->created[0]->shown);
    const int berries = presenter->Model()->BerriesLeft();
    // Goes from 90 s left to 50 s, enough for four more berries, so a timer still running would
    // change the count.
    garden.Wait(40.0);
    EXPECT_EQ(presenter->Model()->BerriesLeft(), berries) << "no timer runs outside the garden";
    garden.gardenService->AddNewBush(std::make_shared<data::BushMetaData>(1, bush, 1, common::DateTime()));
    EXPECT_EQ(gardenAdapter->Model()->ItemsCount(), 1);
}

} // namespace
} // namespace ov::adapter
