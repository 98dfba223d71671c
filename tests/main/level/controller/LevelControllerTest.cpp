/*
 * Plays whole levels through the real controller and checks how they end: by running out, by a
 * quit in the countdown, by a quit while picking, and by the menu's exit button. Each test starts
 * a level from the garden through the fixture's game, advances simulated frames until a phase or
 * berry state is reached, then compares counters, storage and the result panel. Storage updates
 * are counted only from the moment a test subscribes, so CountStorageUpdates must come before the
 * action it is meant to observe.
 */
#include "adapter/berry/IBerryAdapter.h"
#include "businesslogic/service/IStorageService.h"
#include "data/enums/BerryStateType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "main/level/controller/LevelGame.h"
#include "main/level/ui/UIGameOver.h"
#include "main/level/ui/UILevel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ov::main {
namespace {

using Phase = LevelController::Phase;

class LevelControllerTest : public ::testing::Test {
protected:
    // The amount of the level's berry in the storage.
    int StoredBerries(const LevelController& level) const {
        // The berry is identified through the bush's dependent entity, and the storage is searched
        // for that ID. A berry with no entry yet reads as 0, so before and after amounts can be
        // compared without a special case.
        const int berryID = level.BushData()->BushEntity()->DependentEntity()->EntityID();
        const auto storage = game.app->AppContext()->GetMetaContext()->Storage();
        for (const auto& [ingredient, amount] : storage->Ingredients()) {
            if (ingredient->EntityID() == berryID) {
                return amount;
            }
        }
        return 0;
    }

    void CountStorageUpdates() {
        // The counter is shared between the fixture and the subscription. The fixture's share is
        // released before the game is destroyed, so the lambda needs its own to stay valid if an
        // update arrives during teardown.
        auto updates = std::make_shared<int>(0);
        game.AppLocator()->Get<businesslogic::IStorageService>()->OnUpdateStorage().Add(
            common::Action<>::From([updates] { ++*updates; }));
        _updates = updates;
    }
    // Reads 0 when no subscription was made, so the null pointer is never dereferenced.
    int StorageUpdates() const { return _updates == nullptr ? 0 : *_updates; }

    std::shared_ptr<adapter::IBerryAdapter> BerryIn(const LevelController& level,
                                                    data::BerryStateType state) {
        for (const auto& data : level.LevelContext()->ActiveBerries().Field()) {
            auto berry = std::dynamic_pointer_cast<adapter::IBerryAdapter>(data);
            // A berry may be listed before it has a view or a state, so both are checked before
            // the state type is compared. The first match in field order is returned, or null when
            // there is none.
            if (berry != nullptr && berry->View() != nullptr && berry->View()->State() != nullptr &&
                berry->View()->State()->StateType() == state) {
                return berry;
            }
        }
        return nullptr;
    }

    // The result is dereferenced at once, so the level's engine must already contain a UIGameOver.
    // The level can come from any StartLevel call because the search goes through its own engine.
    static const UIGameOver& Result(const LevelController& level) {
        return *level.gameObject().engine().FindObjectOfType<UIGameOver>(true);
    }

    testing::LevelGame game;

private:
    std::shared_ptr<int> _updates;
};

TEST_F(LevelControllerTest, AnUntouchedLevelEndsOnceAfterTheQuotaHasFallenAndChargesTheBush) {
    LevelController& level = game.StartLevel();
    // The baselines are taken before any frame of picking runs, because the end of the level may
    // change both the stored amount and the restoring time.
    const int storedBefore = StoredBerries(level);
    const auto restoringBefore = level.BushData()->RestoringTime();
    CountStorageUpdates();

    // The default limit of 36000 frames is about 600 simulated seconds, which has to cover the
    // countdown and the whole quota.
    ASSERT_TRUE(game.RunUntil([&] { return level.GetPhase() == Phase::RESULT; }));
    const auto counter = level.CounterService();
    // With no clicks, every berry must have been emitted and have left the bush, so the missed
    // total shown below equals the full quota.
    EXPECT_EQ(counter->EmittedCount(), counter->TotalCount());
    EXPECT_EQ(counter->ActiveCount(), 0);
    EXPECT_EQ(counter->CollectedCount(), 0);
    EXPECT_EQ(StoredBerries(level), storedBefore);
    EXPECT_GT(level.BushData()->RestoringTime(), restoringBefore);

    const UIGameOver& result = Result(level);
    EXPECT_TRUE(result.GetWidgets().winPanel->ActiveSelf());
    EXPECT_EQ(result.GetWidgets().scoreText->GetText(), "Berries picked: 0");
    EXPECT_EQ(result.GetWidgets().looseText->GetText(),
              "Berries missed: " + std::to_string(counter->TotalCount()));

    // A later quit finds the completion already handled: nothing is saved or shown twice.
    const auto restoringAfter = level.BushData()->RestoringTime();
    level.Quit();
    game.RunSeconds(1.0);
    // The subscription predates the natural end, so this single update belongs to the completion
    // and the later quit added none.
    EXPECT_EQ(StorageUpdates(), 1);
    EXPECT_EQ(level.BushData()->RestoringTime(), restoringAfter);
}

TEST_F(LevelControllerTest, QuittingDuringTheCountdownShowsTheResultAndNoBerryStartsBehindIt) {
    LevelController& level = game.StartLevel();
    ASSERT_EQ(level.GetPhase(), Phase::COUNTDOWN);
    CountStorageUpdates();

    level.Quit();
    EXPECT_EQ(level.GetPhase(), Phase::RESULT);
    EXPECT_TRUE(Result(level).IsShown());
    // Runs five seconds past the moment the countdown would have ended, so a start that was merely
    // delayed by the quit would show up in the counts.
    game.RunSeconds(LevelController::START_DELAY + 5.0);

    EXPECT_EQ(level.CounterService()->EmittedCount(), 0);
    EXPECT_EQ(level.LevelContext()->ActiveBerries().Count(), 0);
    EXPECT_FALSE(game.engine.FindObjectOfType<UILevel>(true)->IsCounting());
    EXPECT_EQ(StorageUpdates(), 1);
}

TEST_F(LevelControllerTest, QuittingWhilePickingClearsTheBushAndStoresOnlyTheRipeBerriesPicked) {
    LevelController& level = game.StartLevel();
    const int storedBefore = StoredBerries(level);
    std::shared_ptr<adapter::IBerryAdapter> ripe;
    // The berry is captured inside the condition. RunUntil returns without running another frame
    // once it holds, so the berry is still in the READY state when it is clicked.
    ASSERT_TRUE(
        game.RunUntil([&] { return (ripe = BerryIn(level, data::BerryStateType::READY)) != nullptr; }));
    ripe->View()->Click();
    std::shared_ptr<adapter::IBerryAdapter> flower;
    ASSERT_TRUE(
        game.RunUntil([&] { return (flower = BerryIn(level, data::BerryStateType::FLOWER)) != nullptr; }));
    // Clicking a flower must not count as a pick: the collected count stays at the 1 from the ripe
    // berry, and so the storage grows by exactly 1 after the quit.
    flower->View()->Click();
    EXPECT_EQ(level.CounterService()->CollectedCount(), 1);

    level.Quit();
    EXPECT_EQ(level.GetPhase(), Phase::RESULT);
    EXPECT_EQ(level.CounterService()->ActiveCount(), 0);
    EXPECT_EQ(StoredBerries(level), storedBefore + 1);
    // Taken after the quit and compared ten seconds later, which shows that emission has stopped
    // and was not just between two berries.
    const int emitted = level.CounterService()->EmittedCount();
    game.RunSeconds(10.0);
    EXPECT_EQ(level.CounterService()->EmittedCount(), emitted);
}

TEST_F(LevelControllerTest, TheExitOfALaterLevelQuitsOnlyThatLevelAndClosesTheMenuOnce) {
    // The first level exists only to attach its exit handlers to the menu, which outlives the
    // level. If they stayed attached, the listener count below would exceed two.
    game.StartLevel().Quit();
    game.BackToGarden();
    EXPECT_FALSE(game.menu->IsLevelScene());

    LevelController& second = game.StartLevel();
    ASSERT_TRUE(game.menu->IsLevelScene());
    game.menu->ToggleMenu();
    ASSERT_TRUE(game.menu->GetButtons().exitButton->gameObject().ActiveSelf());
    // The quit action and the menu's own close: the first level's pair is gone.
    EXPECT_EQ(game.menu->GetButtons().exitButton->onClick.ListenerCount(), 2u);

    // One click has to run both listeners: the level goes to its result and the menu closes,
    // hiding the exit button.
    game.menu->GetButtons().exitButton->onClick.Invoke();
    EXPECT_EQ(second.GetPhase(), Phase::RESULT);
    EXPECT_FALSE(game.menu->IsMenuOpened());
    EXPECT_FALSE(game.menu->GetButtons().exitButton->gameObject().ActiveSelf());
}

TEST_F(LevelControllerTest, TheResultButtonLeadsBackToTheGarden) {
    LevelController& level = game.StartLevel();
    level.Quit();
    Result(level).GetWidgets().button->onClick.Invoke();
    // Scene loading spans several frames, so the test waits for both the garden index and the end
    // of loading before looking for a leftover level.
    EXPECT_TRUE(game.RunUntil([&] {
        return game.engine.scenes().ActiveSceneIndex() == engine::BuildIndex::GARDEN && !game.Loading();
    }));
    EXPECT_EQ(LevelScene::Find(game.engine), nullptr);
}

} // namespace
} // namespace ov::main
