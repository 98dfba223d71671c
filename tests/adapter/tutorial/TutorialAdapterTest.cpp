/*
 * Walks TutorialAdapter through its steps by tapping speeches and raising triggers, then reads
 * which steps are on screen and which IDs were recorded. StartTutorial shows the smallest unshown
 * ID from 0 up, provided it belongs to the adapter's stage, and a tap on a speech of that sequence
 * moves on to the next. Steps with negative IDs come in through a trigger or as a follow-up.
 * Showing a step records it in the profile that a test's adapters share, so a new adapter goes on
 * from there.
 */
#include "adapter/tutorial/TutorialAdapter.h"

#include "TutorialFakes.h"

#include <gtest/gtest.h>

namespace ov::adapter::tutorial {
namespace {

using data::GameStage;
using data::TriggerType;
using fakes::TutorialWorld;

class TutorialAdapterTest : public ::testing::Test {
protected:
    std::shared_ptr<TutorialAdapter> Make(GameStage stage) {
        auto adapter = std::make_shared<TutorialAdapter>(world.locator, world.tutorial, stage);
        // Keeps the adapter alive to the end of the test even where the caller drops the pointer
        // at once. The vector is declared after world, so the adapters are destroyed first.
        adapters.push_back(adapter);
        return adapter;
    }
    void Tap(int id) { world.views->Speech(id)->Click(); }

    TutorialWorld world;
    std::vector<std::shared_ptr<TutorialAdapter>> adapters;
};

TEST_F(TutorialAdapterTest, SequenceTakesTheSmallestUnshownIDsInOrderAndEnds) {
    // Added out of order, so that showing 2, 5, 9 proves the choice goes by ID and not by order of
    // entry.
    world.Speech(GameStage::META, 5);
    world.Speech(GameStage::META, 2);
    world.Speech(GameStage::META, 9);
    const auto adapter = Make(GameStage::META);
    ASSERT_TRUE(adapter->StartTutorial({}, {}));
    EXPECT_EQ(world.views->Shown(), std::vector<int>{2});
    EXPECT_TRUE(world.views->views.at(2)->first);
    EXPECT_FALSE(world.views->views.at(2)->last);

    Tap(2);
    EXPECT_EQ(world.views->Shown(), std::vector<int>{5});
    EXPECT_FALSE(world.views->views.at(5)->first) << "the second speech of the stage";
    Tap(5);
    EXPECT_EQ(world.views->Shown(), std::vector<int>{9});
    EXPECT_TRUE(world.views->views.at(9)->last);
    Tap(9);
    EXPECT_TRUE(world.views->Shown().empty());
    EXPECT_EQ(world.Passed(), (std::vector<int>{2, 5, 9}));
}

TEST_F(TutorialAdapterTest, NegativeIDsComeOnlyByTriggerOrFollowUp) {
    world.Step(GameStage::META, -4, TriggerType::ON_SHOW_SHOP);
    world.Speech(GameStage::META, 3);
    const auto adapter = Make(GameStage::META);
    ASSERT_TRUE(adapter->StartTutorial({}, {}));
    Tap(3);
    // -4 is the smallest ID and still unshown, yet the sequence ends after 3 without it. Hidden
    // views stay in the map, so a count of 0 means the step was never shown at all.
    EXPECT_EQ(world.views->views.count(-4), 0u);
    world.Raise(TriggerType::ON_SHOW_SHOP);
    EXPECT_EQ(world.views->Shown(), std::vector<int>{-4});
}

TEST_F(TutorialAdapterTest, LevelStartsAtOnceWhenTheNextStepBelongsToTheGarden) {
    world.Speech(GameStage::META, 0);
    world.Speech(GameStage::CORE, 1);
    bool ended = false;
    const auto level = Make(GameStage::CORE);
    // The smallest unshown ID is 0, a garden step, and the level doesn't look past it to its own
    // step 1. False tells the caller to go on by itself, as the end action is not run.
    EXPECT_FALSE(level->StartTutorial({}, common::Action<>::From([&ended] { ended = true; })));
    EXPECT_FALSE(ended);
    EXPECT_TRUE(world.views->views.empty());
    EXPECT_TRUE(world.Passed().empty()) << "a step that is not shown is not recorded";
}

TEST_F(TutorialAdapterTest, LevelEndActionRunsWhenItsSpeechesAreDone) {
    world.Speech(GameStage::CORE, 0);
    world.Speech(GameStage::CORE, 1);
    world.Speech(GameStage::META, 2);
    int started = 0;
    int ended = 0;
    const auto level = Make(GameStage::CORE);
    ASSERT_TRUE(level->StartTutorial(common::Action<>::From([&started] { ++started; }),
                                     common::Action<>::From([&ended] { ++ended; })));
    EXPECT_EQ(started, 1);
    Tap(0);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(world.views->views.at(1)->last) << "the next sequence step belongs to the garden";
    Tap(1);
    EXPECT_EQ(ended, 1);
    // The level ends without showing step 2, which is left for an adapter of the garden stage.
    EXPECT_EQ(world.views->views.count(2), 0u);
}

TEST_F(TutorialAdapterTest, StepIsSavedTheMomentItIsShownSoAKilledRunSkipsIt) {
    world.Speech(GameStage::META, 0);
    world.Speech(GameStage::META, 1);
    // Holds views back, so the save can be seen apart from the showing. savedSteps has one list
    // per save, here a single save with step 0.
    world.views->deferred = true;
    ASSERT_TRUE(Make(GameStage::META)->StartTutorial({}, {}));
    EXPECT_EQ(world.profile->savedSteps, (std::vector<std::vector<int>>{{0}}));
    EXPECT_TRUE(world.views->Shown().empty()) << "saved before its view is even there";

    // The run ends with step 0 on screen; the next visit goes on with step 1.
    world.views->Abandon();
    world.views->deferred = false;
    // A second adapter stands for the next visit. It starts at 1 because 0 is in the profile,
    // though its view never appeared.
    ASSERT_TRUE(Make(GameStage::META)->StartTutorial({}, {}));
    EXPECT_EQ(world.views->Shown(), std::vector<int>{1});
    EXPECT_EQ(world.Passed(), (std::vector<int>{0, 1}));
}

TEST_F(TutorialAdapterTest, ATriggerOfAStepShownAlreadyHidesTheStepsOnScreen) {
    world.Step(GameStage::META, -1, TriggerType::ON_SHOW_STORAGE);
    world.Speech(GameStage::META, 0);
    const auto adapter = Make(GameStage::META);
    ASSERT_TRUE(adapter->StartTutorial({}, {}));
    world.Raise(TriggerType::ON_SHOW_STORAGE);
    EXPECT_EQ(world.views->Shown(), (std::vector<int>{-1, 0}));

    // -1 was recorded by the first raise, so this one finds nothing new to show and only hides:
    // both -1 and 0 leave the screen.
    world.Raise(TriggerType::ON_SHOW_STORAGE);
    EXPECT_TRUE(world.views->Shown().empty());
    EXPECT_EQ(world.views->views.size(), 2u) << "nothing is shown again";
}

TEST_F(TutorialAdapterTest, ATriggerOfTheOtherStageShowsNothingAndHidesTheStepsOnScreen) {
    world.Step(GameStage::CORE, -2, TriggerType::ON_CLICK_BERRY);
    world.Speech(GameStage::META, 0);
    const auto adapter = Make(GameStage::META);
    ASSERT_TRUE(adapter->StartTutorial({}, {}));
    // Hiding doesn't depend on the trigger having a step for this stage: -2 stays unshown and
    // unrecorded, while speech 0 is taken off.
    world.Raise(TriggerType::ON_CLICK_BERRY);
    EXPECT_TRUE(world.views->Shown().empty());
    EXPECT_EQ(world.views->views.count(-2), 0u);
    EXPECT_EQ(world.Passed(), std::vector<int>{0});
}

TEST_F(TutorialAdapterTest, PassedAsSoonAsTheCountReachesTheMapsSizeWhateverTheIDs) {
    world.Speech(GameStage::META, 0);
    world.Step(GameStage::META, -1, TriggerType::ON_SHOW_SHOP);
    *world.profile->profile->TutorialPassedSteps() = {40, 41};
    // Two steps in the map and two recorded IDs are enough, though 40 and 41 match neither step.
    // The list has to be filled before this line, as Model is already null right after
    // construction.
    const auto adapter = Make(GameStage::META);
    EXPECT_EQ(adapter->Model(), nullptr);
    EXPECT_FALSE(adapter->StartTutorial({}, {}));
    world.Raise(TriggerType::ON_SHOW_SHOP);
    EXPECT_TRUE(world.views->views.empty());
}

TEST_F(TutorialAdapterTest, DismissedSpeechWithAFollowUpRaisesNextStepShowsItAndGoesOnWithTheSequence) {
    const auto followUp = world.Step(GameStage::META, -1, TriggerType::NULL_);
    world.Speech(GameStage::META, 1, followUp);
    world.Speech(GameStage::META, 2);
    world.Step(GameStage::META, -5, TriggerType::ON_SHOW_SHOP);
    const auto adapter = Make(GameStage::META);
    ASSERT_TRUE(adapter->StartTutorial({}, {}));
    EXPECT_FALSE(world.views->views.at(1)->last) << "the next sequence step has the same stage";
    world.Raise(TriggerType::ON_SHOW_SHOP);
    ASSERT_TRUE(world.views->views.at(-5)->shown);

    // One tap does three things in order: ON_NEXT_STEP hides the plain step -5, the follow-up -1
    // appears, then sequence step 2. Hiding has to come first, or it would take the follow-up off
    // as well.
    Tap(1);
    EXPECT_FALSE(world.views->views.at(-5)->shown) << "ON_NEXT_STEP hid the plain step";
    EXPECT_TRUE(world.views->views.at(-1)->shown);
    EXPECT_TRUE(world.views->views.at(2)->shown);
    EXPECT_EQ(world.Passed(), (std::vector<int>{1, -5, -1, 2}));
}

TEST_F(TutorialAdapterTest, LastStepWhenNothingFollowsInItsStage) {
    const auto followUp = world.Step(GameStage::META, -1, TriggerType::NULL_);
    world.Speech(GameStage::META, 1, followUp);
    const auto adapter = Make(GameStage::META);
    ASSERT_TRUE(adapter->StartTutorial({}, {}));
    EXPECT_FALSE(world.views->views.at(1)->last) << "its follow-up comes after it";
    Tap(1);
    // -1 has no follow-up and the sequence has no step left, so the end of the stage falls to it
    // and not to the speech.
    EXPECT_TRUE(world.views->views.at(-1)->last);
}

TEST_F(TutorialAdapterTest, SpeechShownByItsTriggerNeverContinuesTheSequence) {
    world.Speech(GameStage::META, -3, nullptr, TriggerType::ON_CLOSE_SHOP);
    world.Speech(GameStage::META, 7);
    const auto adapter = Make(GameStage::META);
    // StartTutorial isn't called here: the triggers are bound as soon as the adapter exists.
    world.Raise(TriggerType::ON_CLOSE_SHOP);
    ASSERT_TRUE(world.views->views.at(-3)->shown);
    EXPECT_EQ(world.views->Speech(-3)->message, "speech.-3");
    Tap(-3);
    // 7 is the next step of the sequence, but only a speech the sequence itself showed leads on to
    // it.
    EXPECT_EQ(world.views->views.count(7), 0u);
}

TEST_F(TutorialAdapterTest, DestroyUnbindsTheTriggersAndHidesTheSteps) {
    world.Speech(GameStage::META, 0);
    world.Step(GameStage::META, -1, TriggerType::ON_SHOW_SHOP);
    const auto adapter = Make(GameStage::META);
    ASSERT_TRUE(adapter->StartTutorial({}, {}));
    adapter->Destroy();
    EXPECT_TRUE(world.views->Shown().empty());
    world.Raise(TriggerType::ON_SHOW_SHOP);
    // Counting the views shows that the step was never created, which Shown alone could not tell
    // apart from one shown and hidden again.
    EXPECT_EQ(world.views->views.count(-1), 0u);
}

} // namespace
} // namespace ov::adapter::tutorial
