/*
 * Drives one berry at a time through its life on a level made of fakes and checks what it leaves
 * behind. The fixture offers two free places, and Spawn creates the adapter, which takes a place
 * and asks for a view. Tests then move the fake clock with level.tasks, or tap the fake view and
 * let it touch the ground. Outcomes are read from the shared journal, where the order of calls
 * shows, and from the collected counter, the pool's free places, the active berries and the
 * released views.
 */
#include "adapter/berry/BerryAdapter.h"

#include "adapter/fakes/FakeBerryContent.h"
#include "adapter/fakes/FakeLevel.h"
#include "adapter/fakes/FakeViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ov::adapter {
namespace {

using fakes::FakeBerryState;
using fakes::FakeBerryView;
using fakes::FakeLevel;
using fakes::FakeStateChain;

const data::OVVector3 PLACE{1.0f, 2.0f, 3.0f};
const data::OVVector3 PLACE_NORMAL{0.0f, 1.0f, 0.0f};
const data::OVVector3 OTHER_PLACE{4.0f, 5.0f, 6.0f};

class BerryAdapterTest : public ::testing::Test {
protected:
    // The options reach the level before any berry exists, so a derived fixture can leave a
    // service out. PLACE is added first and is therefore the place the first berry gets.
    explicit BerryAdapterTest(FakeLevel::Options options = {}) : level(options) {
        level.pool->AddPosition(PLACE, PLACE_NORMAL);
        level.pool->AddPosition(OTHER_PLACE, data::OVVector3{1.0f, 0.0f, 0.0f});
    }

    // The level ends every berry it made, as the bush does; a berry left on the level holds the level.
    void TearDown() override {
        // Berries that a test has already ended are destroyed a second time here, which relies on
        // a repeated Destroy releasing nothing twice.
        for (const auto& adapter : spawned) {
            adapter->Destroy();
        }
    }

    std::shared_ptr<BerryAdapter> Spawn(std::shared_ptr<data::IBerryEntity> berry) {
        auto adapter = BerryAdapter::Create(std::move(berry), bush, level.level);
        // The listener writes to the same journal as the fakes, so the moment of collection can be
        // checked against the sound, the count and the hiding of the view.
        adapter->OnCollectBerry().Add(
            common::Action<>::From([this] { fakes::Note(level.journal, "collect"); }));
        // Keeping the pointer lets a test go on questioning an adapter after the level has let go
        // of it.
        spawned.push_back(adapter);
        return adapter;
    }
    std::shared_ptr<BerryAdapter> Spawn() { return Spawn(chain.berry); }

    // Views stay in the created list after their release, so a test can still count hides and
    // updates on a berry that has gone.
    FakeBerryView& View(std::size_t index = 0) { return *level.berryViews->created.at(index); }

    bool IsActive(const std::shared_ptr<BerryAdapter>& adapter) const {
        // The context holds its berries as IContextData pointers, so the adapter is converted
        // first and the search is by identity, not by content.
        const auto& active = level.context->ActiveBerries().Field();
        return std::find(active.begin(), active.end(),
                         std::shared_ptr<businesslogic::IContextData>(adapter)) != active.end();
    }

    // The free places of the pool, in the order they will be handed out.
    const std::vector<data::OVVector3>& FreePlaces() const { return level.pool->ValidPositions(); }

    // Skips what was noted before start, typically the entries that creating the berry produced.
    std::vector<std::string> JournalFrom(std::size_t start) const {
        return {level.journal->begin() + static_cast<std::ptrdiff_t>(start), level.journal->end()};
    }

    // Declared first and so destroyed last, after the adapters in spawned have been let go.
    FakeLevel level;
    std::vector<std::shared_ptr<BerryAdapter>> spawned;
    // Flower lasts 2 seconds, ripe 3 and rotten 1, so an untouched berry starts to fall 6 seconds
    // after it appears.
    FakeStateChain chain = FakeStateChain::Make(2.0f, 3.0f, 1.0f);
    std::shared_ptr<fakes::FakeBushView> bush = std::make_shared<fakes::FakeBushView>(nullptr);
};

TEST_F(BerryAdapterTest, NewBerrySitsOnAFreePlaceFacingTheSurfaceAndJoinsTheActiveBerries) {
    const auto adapter = Spawn();

    // The whole journal is compared: the view has to be parented, placed and turned before it is
    // shown, or it would appear in the wrong spot, and the first state comes last.
    EXPECT_EQ(*level.journal, (std::vector<std::string>{"view.parent", "view.position", "view.rotation",
                                                        "view.show", "view.state:FLOWER"}));
    EXPECT_EQ(View().Parent(), bush);
    EXPECT_EQ(View().Position(), PLACE);
    EXPECT_EQ(View().rotation, PLACE_NORMAL);
    // Taking a place removes it from the free ones, so a second berry could not land on the same
    // spot.
    EXPECT_EQ(FreePlaces(), std::vector<data::OVVector3>{OTHER_PLACE});
    EXPECT_EQ(adapter->View(), level.berryViews->created.at(0));
    EXPECT_EQ(adapter->Model()->State(), chain.flower);
    EXPECT_TRUE(IsActive(adapter));
    EXPECT_EQ(level.activeBerriesChanges, 1);
}

TEST_F(BerryAdapterTest, UntouchedBerryRipensRotsFallsAndLeavesOnlyWhenItTouchesTheGround) {
    const auto adapter = Spawn();
    ASSERT_EQ(View().stateUpdates.size(), 1u);
    EXPECT_EQ(View().stateUpdates[0].options, std::vector<float>{2.0f});

    // At 1.9 seconds the 2 second flower must still stand; the next 0.1 completes it and brings
    // the ripe state with its own duration of 3.
    level.tasks->Advance(1.9f);
    EXPECT_EQ(View().stateUpdates.size(), 1u);
    level.tasks->Advance(0.1f);
    ASSERT_EQ(View().stateUpdates.size(), 2u);
    EXPECT_EQ(View().stateUpdates[1].state, chain.ripe);
    EXPECT_EQ(View().stateUpdates[1].options, std::vector<float>{3.0f});
    level.tasks->Advance(3.0f);
    ASSERT_EQ(View().stateUpdates.size(), 3u);
    EXPECT_EQ(View().stateUpdates[2].state, chain.rotten);
    EXPECT_EQ(View().stateUpdates[2].options, std::vector<float>{1.0f});

    // Rotten has no successor, so the view gets a null state with duration 0, its sign to fall.
    // The model keeps rotten as its last state and no task is left, which means that time alone
    // can no longer remove the berry.
    level.tasks->Advance(1.0f);
    ASSERT_EQ(View().stateUpdates.size(), 4u);
    EXPECT_EQ(View().stateUpdates[3].state, nullptr);
    EXPECT_EQ(View().stateUpdates[3].options, std::vector<float>{0.0f});
    EXPECT_EQ(adapter->Model()->State(), chain.rotten);
    EXPECT_EQ(adapter->CurrentStateLifeTime(), 0.0f);
    EXPECT_EQ(level.tasks->PendingCount(), 0u);
    EXPECT_TRUE(IsActive(adapter)) << "a falling berry is still on the level";

    View().Tap();
    EXPECT_TRUE(level.triggers->raised.empty()) << "a tap on a falling berry is ignored";
    EXPECT_EQ(View().sounds, 0);
    EXPECT_TRUE(IsActive(adapter));

    View().TouchGround();
    EXPECT_FALSE(IsActive(adapter));
    EXPECT_EQ(View().hides, 1);
    EXPECT_EQ(level.berryViews->released.size(), 1u);
    // The returned place goes to the end of the list, behind OTHER_PLACE, so it is not the next
    // one handed out.
    EXPECT_EQ(FreePlaces(), (std::vector<data::OVVector3>{OTHER_PLACE, PLACE}));
    EXPECT_EQ(level.counter->collected, 0);
    EXPECT_EQ(adapter->View(), nullptr);
    EXPECT_EQ(adapter->Model(), nullptr);
}

TEST_F(BerryAdapterTest, StateThatFollowsItselfRedrawsItsDurationEveryTime) {
    // The state offers the durations 1, 2 and 4 in turn and has itself as successor, so each
    // change must ask for a new duration instead of reusing the first.
    const auto forever = std::make_shared<FakeBerryState>(data::BerryStateType::READY,
                                                          std::vector<float>{1.0f, 2.0f, 4.0f}, true);
    forever->SetNext(forever);
    const auto adapter = Spawn(std::make_shared<fakes::FakeBerryEntity>(forever));

    // The steps match the durations drawn so far: 1, then 2, then 4 seconds, which makes three
    // changes after the initial state.
    level.tasks->Advance(1.0f);
    level.tasks->Advance(2.0f);
    level.tasks->Advance(4.0f);

    std::vector<std::vector<float>> durations;
    for (const auto& update : View().stateUpdates) {
        EXPECT_EQ(update.state, forever);
        durations.push_back(update.options);
    }
    // Four updates in all; the fourth draw finds the list used up and gets its last value, 4,
    // again. One change stays pending because this berry never runs out of states.
    EXPECT_EQ(durations, (std::vector<std::vector<float>>{{1.0f}, {2.0f}, {4.0f}, {4.0f}}));
    EXPECT_EQ(level.tasks->PendingCount(), 1u);
}

// One row of the tap table: the state the berry is in, whether picking it counts, and the trigger
// expected, where an empty optional means that none is raised.
struct TapCase {
    const char* name;
    data::BerryStateType stateType;
    bool isValid;
    std::optional<std::string> trigger;

    // GoogleTest finds this by argument lookup and prints the case by its name instead of dumping
    // its bytes.
    friend void PrintTo(const TapCase& tapCase, std::ostream* os) { *os << tapCase.name; }
};

// The base fixture is already a Test, so only the parameter interface is added; deriving from
// TestWithParam as well would bring in a second Test base.
class BerryTapTest : public BerryAdapterTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(BerryTapTest, TapRaisesTheStateTriggerPlaysItsSoundShowsItsEffectCountsOnlyValidAndRemoves) {
    const TapCase& tap = GetParam();
    // A single state without a successor keeps the berry in the tested type until the tap; its 5
    // seconds are never reached before it.
    const auto state = std::make_shared<FakeBerryState>(tap.stateType, std::vector<float>{5.0f}, tap.isValid);
    const auto adapter = Spawn(std::make_shared<fakes::FakeBerryEntity>(state));
    const std::size_t start = level.journal->size();
    const std::string name = data::ToString(tap.stateType);

    View().Tap();

    std::vector<std::string> expected;
    if (tap.trigger) {
        expected.push_back("trigger:" + *tap.trigger);
    }
    // These steps follow for every type, in this order. The counter is told even about a flower or
    // a rotten berry, and only its total depends on validity; the view is hidden before it is
    // released.
    for (const std::string& step :
         {"sound:" + name, "fx:" + name, std::string("count"), std::string("collect"),
          std::string("view.hide"), std::string("view.release")}) {
        expected.push_back(step);
    }
    EXPECT_EQ(JournalFrom(start), expected);
    EXPECT_EQ(level.counter->collected, tap.isValid ? 1 : 0);
    EXPECT_FALSE(IsActive(adapter));
    EXPECT_EQ(FreePlaces(), (std::vector<data::OVVector3>{OTHER_PLACE, PLACE}));

    // Ten seconds go past the 5 second lifetime, so a state change left scheduled by the tap would
    // show up as a second update.
    level.tasks->Advance(10.0f);
    EXPECT_EQ(View().stateUpdates.size(), 1u) << "a picked berry changes state no more";
}

// Untyped is the case that separates the two rules: it has no trigger, yet it is valid and so
// still raises the total.
INSTANTIATE_TEST_SUITE_P(
    States, BerryTapTest,
    ::testing::Values(TapCase{"Flower", data::BerryStateType::FLOWER, false, "ON_CLICK_FLOWER"},
                      TapCase{"Ripe", data::BerryStateType::READY, true, "ON_CLICK_BERRY"},
                      TapCase{"Rotten", data::BerryStateType::ROTTEN, false, "ON_CLICK_ROTTEN"},
                      TapCase{"Untyped", data::BerryStateType::NULL_, true, std::nullopt}),
    [](const ::testing::TestParamInfo<TapCase>& tapCase) { return tapCase.param.name; });

TEST_F(BerryAdapterTest, RipeBerryTappedAfterGrowingIsCounted) {
    const auto adapter = Spawn();
    // 2.5 seconds falls inside the ripe span, which runs from 2 to 5 seconds.
    level.tasks->Advance(2.5f);

    View().Tap();

    EXPECT_EQ(level.triggers->raised, std::vector<std::string>{"ON_CLICK_BERRY"});
    EXPECT_EQ(level.counter->collected, 1);
    EXPECT_FALSE(IsActive(adapter));
}

// Same level but with no trigger service registered, so a tap has nobody to raise its trigger
// with.
class BerryWithoutTriggerBusTest : public BerryAdapterTest {
protected:
    BerryWithoutTriggerBusTest() : BerryAdapterTest(FakeLevel::Options{.withTriggerService = false}) {}
};

TEST_F(BerryWithoutTriggerBusTest, TapStillPlaysTheSoundAndPicksTheBerry) {
    const auto adapter = Spawn();
    level.tasks->Advance(2.0f);

    View().Tap();

    EXPECT_EQ(View().sounds, 1);
    EXPECT_EQ(level.counter->collected, 1);
    EXPECT_FALSE(IsActive(adapter));
}

TEST_F(BerryAdapterTest, TriggerHandlerThatEndsTheBerryLeavesNothingToPick) {
    const auto adapter = Spawn();
    level.tasks->Advance(2.0f);
    // The handler runs inside Tap, while the adapter is still in the middle of handling it. The
    // trigger comes first among the tap's steps, so everything after it has to notice that the
    // berry is gone.
    level.triggers->onRaise = common::Action<>::From([&adapter] { adapter->Destroy(); });

    View().Tap();

    EXPECT_EQ(level.counter->collected, 0);
    EXPECT_TRUE(level.berryViews->effects.empty());
    // One hide and one release: the interrupted tap must not clean up again after the handler's
    // Destroy has done so.
    EXPECT_EQ(View().hides, 1);
    EXPECT_EQ(level.berryViews->released.size(), 1u);
}

// The first change came from joining the level, the second from the first Destroy and the third
// from the repeat. The view and the place must not be given back twice, since a place listed twice
// could be handed to two berries.
TEST_F(BerryAdapterTest, SecondDestroyOnlyRaisesActiveBerriesChangeAgain) {
    const auto adapter = Spawn();
    level.tasks->Advance(1.0f);

    adapter->Destroy();
    EXPECT_EQ(level.activeBerriesChanges, 2);
    EXPECT_EQ(level.tasks->PendingCount(), 0u) << "the pending state change is cancelled";
    const auto freeAfterFirst = FreePlaces();

    adapter->Destroy();

    EXPECT_EQ(level.activeBerriesChanges, 3);
    EXPECT_EQ(View().hides, 1);
    EXPECT_EQ(level.berryViews->released.size(), 1u);
    EXPECT_EQ(FreePlaces(), freeAfterFirst);
    // Nothing of the adapter may remain attached to the released view, neither on its destroy
    // event nor on its click.
    EXPECT_EQ(View().DestroySubscribers(), 0);
    EXPECT_FALSE(View().OnClick());
    level.tasks->Advance(10.0f);
    EXPECT_EQ(View().stateUpdates.size(), 1u);
}

// This level's pool has no position at all. The berry never joined the active ones, yet its own
// Destroy still raises their change once.
TEST_F(BerryAdapterTest, BerryWithoutAFreePlaceDestroysItselfAndAsksForNoView) {
    FakeLevel crowded;
    const auto adapter = BerryAdapter::Create(chain.berry, bush, crowded.level);

    EXPECT_EQ(crowded.berryViews->requests, 0);
    EXPECT_EQ(adapter->View(), nullptr);
    EXPECT_EQ(adapter->Model(), nullptr);
    EXPECT_EQ(crowded.activeBerriesChanges, 1);
    EXPECT_EQ(crowded.context->ActiveBerries().Count(), 0);
}

TEST_F(BerryAdapterTest, ViewArrivingAfterTheBerryWasDestroyedIsHiddenAndGivenBack) {
    // Whether the level still holds the adapter or has dropped it, the late view must not stay on the bush.
    for (const bool keepAdapter : {true, false}) {
        SCOPED_TRACE(keepAdapter ? "adapter kept" : "adapter dropped");
        FakeLevel late;
        late.pool->AddPosition(PLACE, PLACE_NORMAL);
        // The fake factory now holds back requested views until DeliverAll, which leaves a gap in
        // which the berry can be ended.
        late.berryViews->deferred = true;
        auto adapter = BerryAdapter::Create(chain.berry, bush, late.level);
        adapter->Destroy();
        if (!keepAdapter) {
            adapter.reset();
        }

        late.berryViews->DeliverAll();

        const FakeBerryView& view = *late.berryViews->created.at(0);
        // A view that arrives too late is hidden and released without ever being shown or given a
        // state, and the place the berry had reserved is free again.
        EXPECT_EQ(view.shows, 0);
        EXPECT_EQ(view.hides, 1);
        EXPECT_TRUE(view.stateUpdates.empty());
        EXPECT_EQ(late.berryViews->released.size(), 1u);
        EXPECT_EQ(late.context->ActiveBerries().Count(), 0);
        EXPECT_EQ(late.pool->ValidPositions(), std::vector<data::OVVector3>{PLACE});
        EXPECT_EQ(late.tasks->PendingCount(), 0u);
    }
}

// While the view is outstanding the berry is neither listed nor announced, so listeners of the
// active berries do not meet one without a view.
TEST_F(BerryAdapterTest, BerryJoinsTheActiveBerriesOnlyOnceItsViewExists) {
    level.berryViews->deferred = true;
    const auto adapter = Spawn();
    EXPECT_EQ(adapter->View(), nullptr);
    EXPECT_FALSE(IsActive(adapter));
    EXPECT_EQ(level.activeBerriesChanges, 0);

    level.berryViews->DeliverAll();

    EXPECT_TRUE(IsActive(adapter));
    EXPECT_EQ(View().stateUpdates.size(), 1u);
}

} // namespace
} // namespace ov::adapter
