/*
 * Drives the real game, through the LevelGame harness, from starting a level to its result panel
 * and back to the garden. Each test starts a level, steps frames or quits, then compares the
 * counters, the storage and the bush with values taken before the level ended. Berries are clicked
 * through their views, while quitting goes through the level itself or the menu's exit button. The
 * order matters: the storage listener has to be attached before the level ends, and values
 * belonging to a level are read before the garden replaces it.
 */
#include "adapter/berry/IBerryAdapter.h"
#include "businesslogic/service/IStorageService.h"
#include "data/enums/BerryStateType.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main/garden/GardenViewFactory.h"
#include "main/level/controller/LevelGame.h"
#include "main/level/ui/UIGameOver.h"
#include "main/level/ui/UILevel.h"
#include "main/meta/MetaController.h"
#include "main/meta/MetaScene.h"
#include "main/meta/UIMainMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace ov::main {
namespace {

using Phase = LevelController::Phase;

class LevelControllerTest : public ::testing::Test {
protected:
    // The amount of the level's berry in the storage.
    int StoredBerries(const LevelController& level) const {
        // The level names its berry indirectly: the bush entity's dependent entity is the berry it
        // grows, and its ID is matched against the storage's ingredients.
        const int berryID = level.BushData()->BushEntity()->DependentEntity()->EntityID();
        const auto storage = game.app->AppContext()->GetMetaContext()->Storage();
        for (const auto& [ingredient, amount] : storage->Ingredients()) {
            if (ingredient->EntityID() == berryID) {
                return amount;
            }
        }
        // A berry with no entry in the storage counts as zero, so before-and-after comparisons
        // also work for a first harvest.
        return 0;
    }

    // Starts counting at zero from this call on, so updates made while the level was starting are
    // left out. The listener holds its own shared pointer to the number: _updates is declared
    // after game and so is released first, and the number must outlive it for as long as the game
    // can still call the listener.
    void CountStorageUpdates() {
        auto updates = std::make_shared<int>(0);
        game.AppLocator()->Get<businesslogic::IStorageService>()->OnUpdateStorage().Add(
            common::Action<>::From([updates] { ++*updates; }));
        _updates = updates;
    }
    int StorageUpdates() const { return _updates == nullptr ? 0 : *_updates; }

    // Returns the first active berry whose view is in the given state, or null when there is none.
    // Null works as "not yet", which lets tests poll this from RunUntil. A berry without a view or
    // without a state is passed over.
    std::shared_ptr<adapter::IBerryAdapter> BerryIn(const LevelController& level,
                                                    data::BerryStateType state) {
        for (const auto& data : level.LevelContext()->ActiveBerries().Field()) {
            auto berry = std::dynamic_pointer_cast<adapter::IBerryAdapter>(data);
            if (berry != nullptr && berry->View() != nullptr && berry->View()->State() != nullptr &&
                berry->View()->State()->StateType() == state) {
                return berry;
            }
        }
        return nullptr;
    }

    // The search result is dereferenced unchecked, so call this while a level scene is loaded.
    static const UIGameOver& Result(const LevelController& level) {
        return *level.gameObject().engine().FindObjectOfType<UIGameOver>(true);
    }

    testing::LevelGame game;

private:
    std::shared_ptr<int> _updates;
};

TEST_F(LevelControllerTest, AnUntouchedLevelEndsOnceAfterTheQuotaHasFallenAndChargesTheBush) {
    LevelController& level = game.StartLevel();
    const int storedBefore = StoredBerries(level);
    // Quota, storage and restoring time are compared with the state before play, so both values
    // are taken before any berry can fall.
    const auto restoringBefore = level.BushData()->RestoringTime();
    CountStorageUpdates();

    ASSERT_TRUE(game.RunUntil([&] { return level.GetPhase() == Phase::RESULT; }));
    const auto counter = level.CounterService();
    // Emitted equals total with none active and none collected, so the whole quota was started and
    // all of it was missed.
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
    // This quit comes after the level has ended by itself. The listener was attached before that
    // ending, so the single update expected below is the one from the ending, and a second
    // completion would make it two.
    level.Quit();
    game.RunSeconds(1.0);
    EXPECT_EQ(StorageUpdates(), 1);
    EXPECT_EQ(level.BushData()->RestoringTime(), restoringAfter);
}

TEST_F(LevelControllerTest, QuittingDuringTheCountdownShowsTheResultAndNoBerryStartsBehindIt) {
    LevelController& level = game.StartLevel();
    ASSERT_EQ(level.GetPhase(), Phase::COUNTDOWN);
    // Counting starts before the quit because the quit itself makes the one update expected at the
    // end, even though no berry was picked.
    CountStorageUpdates();

    level.Quit();
    EXPECT_EQ(level.GetPhase(), Phase::RESULT);
    EXPECT_TRUE(Result(level).IsShown());
    // Runs past the moment the countdown would have finished, plus five seconds, so a start that
    // survived the quit would show up as an emitted berry.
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
    // The condition also stores the berry it finds, so the same berry can be clicked afterwards.
    // RunUntil tests before stepping, so no frame passes between finding the berry and clicking
    // it.
    ASSERT_TRUE(
        game.RunUntil([&] { return (ripe = BerryIn(level, data::BerryStateType::READY)) != nullptr; }));
    ripe->View()->Click();
    std::shared_ptr<adapter::IBerryAdapter> flower;
    ASSERT_TRUE(
        game.RunUntil([&] { return (flower = BerryIn(level, data::BerryStateType::FLOWER)) != nullptr; }));
    // Clicking a flower must not count as a harvest: after two clicks the collected count is still
    // 1, and the storage later grows by 1, not 2.
    flower->View()->Click();
    EXPECT_EQ(level.CounterService()->CollectedCount(), 1);

    level.Quit();
    EXPECT_EQ(level.GetPhase(), Phase::RESULT);
    EXPECT_EQ(level.CounterService()->ActiveCount(), 0);
    EXPECT_EQ(StoredBerries(level), storedBefore + 1);
    // Taken after the quit and compared ten seconds later, which is 599 whole frames of 16667
    // microseconds, to show that emission has stopped.
    const int emitted = level.CounterService()->EmittedCount();
    game.RunSeconds(10.0);
    EXPECT_EQ(level.CounterService()->EmittedCount(), emitted);
}

TEST_F(LevelControllerTest, TheExitOfALaterLevelQuitsOnlyThatLevelAndClosesTheMenuOnce) {
    // Plays and leaves one level first, so that listeners it left on the shared menu would be
    // noticed in the second level.
    game.StartLevel().Quit();
    game.BackToGarden();
    EXPECT_FALSE(game.menu->IsLevelScene());

    LevelController& second = game.StartLevel();
    ASSERT_TRUE(game.menu->IsLevelScene());
    game.menu->ToggleMenu();
    ASSERT_TRUE(game.menu->GetButtons().exitButton->gameObject().ActiveSelf());
    // The quit action and the menu's own close: the first level's pair is gone.
    EXPECT_EQ(game.menu->GetButtons().exitButton->onClick.ListenerCount(), 2u);

    // One press runs both listeners: the level goes to its result, and the menu closes and hides
    // the exit button.
    game.menu->GetButtons().exitButton->onClick.Invoke();
    EXPECT_EQ(second.GetPhase(), Phase::RESULT);
    EXPECT_FALSE(game.menu->IsMenuOpened());
    EXPECT_FALSE(game.menu->GetButtons().exitButton->gameObject().ActiveSelf());
}

TEST_F(LevelControllerTest, TheResultButtonLeadsBackToTheGarden) {
    LevelController& level = game.StartLevel();
    level.Quit();
    Result(level).GetWidgets().button->onClick.Invoke();
    EXPECT_TRUE(game.RunUntil([&] {
        return game.engine.scenes().ActiveSceneIndex() == engine::BuildIndex::GARDEN && !game.Loading();
    }));
    // The level scene can no longer be found once the garden is active, so references to the level
    // must not be used from here on.
    EXPECT_EQ(LevelScene::Find(game.engine), nullptr);
}

// Back in the garden the harvest is felt: the picked berries leave the played bush for the storage button,
// which pops as they land and settles; a level that brought nothing shows nothing.
TEST_F(LevelControllerTest, TheHarvestFliesFromItsBushToTheStorageBackInTheGarden) {
    struct Case {
        const char* name;
        bool pick;
    };
    // Both cases run in the same game, so the second also checks that the first harvest is not
    // shown again.
    for (const Case& c : {Case{"one berry picked", true}, Case{"nothing picked", false}}) {
        SCOPED_TRACE(c.name);
        LevelController& level = game.StartLevel();
        // The bush's place in the garden is read now, while the level exists, and used later to
        // find where the berries should take off.
        const int bushPosition = level.BushData()->Position();
        if (c.pick) {
            std::shared_ptr<adapter::IBerryAdapter> ripe;
            ASSERT_TRUE(game.RunUntil(
                [&] { return (ripe = BerryIn(level, data::BerryStateType::READY)) != nullptr; }));
            ripe->View()->Click();
        }
        // Read before leaving the level: 1 in the picking case, 0 in the other.
        const int harvested = level.CounterService()->CollectedCount();
        level.Quit();
        game.BackToGarden();

        MetaController* meta = MetaScene::Find(game.engine);
        ASSERT_NE(meta, nullptr);
        UIMainMenu& bar = *meta->gameObject().GetComponent<UIMainMenu>();
        EXPECT_EQ(bar.IsShowingHarvest(), c.pick);
        const engine::RectTransform& storage = engine::RectTransform::Of(bar.storageButton->gameObject());
        const glm::vec2 storageMiddle = storage.ScreenCenter();
        const auto slots =
            meta->gameObject().engine().FindObjectOfType<GardenViewFactory>()->GetBushPositions();
        const data::OVVector3* slot = slots.Find(bushPosition);
        ASSERT_NE(slot, nullptr);

        // These four values gather what was seen over the whole flight, since the state after it
        // no longer shows that anything moved.
        bool flew = false;
        bool leftTheBush = false;
        float largestScale = 1.0f;
        std::size_t mostInFlight = 0;
        ASSERT_TRUE(game.RunUntil([&] {
            // RunUntil calls its condition once before each frame, so sampling here sees the
            // flight frame by frame, including the state before the first step. The explicit size
            // type is needed because count_if returns a signed difference.
            mostInFlight = std::max<std::size_t>(
                mostInFlight, std::count_if(bar.berries.flyers.begin(), bar.berries.flyers.end(),
                                            [](const engine::RectTransform* berry) {
                                                return berry->gameObject().ActiveSelf();
                                            }));
            for (const engine::RectTransform* berry : bar.berries.flyers) {
                if (!berry->gameObject().ActiveInHierarchy()) {
                    continue;
                }
                // The starting point is judged once, from the first flyer seen visible. Later it
                // nears the storage and the comparison would turn round. The bush's world position
                // is projected to the screen so that both distances are in the same space.
                if (!flew) {
                    const glm::vec3 bush =
                        engine::Camera::Main()->WorldToScreenPoint({slot->x, slot->y, slot->z});
                    leftTheBush = glm::distance(berry->ScreenCenter(), glm::vec2{bush.x, bush.y}) <
                                  glm::distance(berry->ScreenCenter(), storageMiddle);
                }
                flew = true;
            }
            largestScale = std::max(largestScale, storage.transform().LocalScale().x);
            return !bar.IsShowingHarvest();
        }));
        EXPECT_EQ(flew, c.pick);
        EXPECT_EQ(mostInFlight, std::min(static_cast<std::size_t>(harvested), bar.berries.flyers.size()))
            << "one picture a berry, up to a handful";
        EXPECT_EQ(leftTheBush, c.pick) << "the berries start at the bush, not at the storage";
        EXPECT_EQ(largestScale > 1.05f, c.pick) << "the storage button pops as they land";
        // The pop must end at the resting scale, otherwise the button would stay enlarged after
        // the harvest.
        EXPECT_FLOAT_EQ(storage.transform().LocalScale().x, 1.0f);
        for (const engine::RectTransform* berry : bar.berries.flyers) {
            EXPECT_FALSE(berry->gameObject().ActiveSelf());
        }
    }
}

} // namespace
} // namespace ov::main
