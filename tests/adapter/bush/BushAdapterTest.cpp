/*
 * Checks how a bush comes to life on a level and how it lets go of it again. Creating the adapter
 * requests a view; delivering the view starts its generator and connects drags, and only finished
 * assembly fills the berry places and publishes the bush in the level context. From then on each
 * emission adds a berry, until emitting stops or the adapter is destroyed. The real placement
 * factory is used, while views, input, emitter and raycasts are fakes driven by hand.
 */
#include "adapter/bush/BushAdapter.h"

#include "businesslogic/positioning/ParentalPositioningFactory.h"

#include "adapter/fakes/FakeBerryContent.h"
#include "adapter/fakes/FakeLevel.h"
#include "adapter/fakes/FakeViews.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ov::adapter {
namespace {

using fakes::FakeLevel;

constexpr int QUOTA = 3;
// Four places for each berry of the quota, 3 * 4 = 12, so the emissions in these tests never run
// out of places.
constexpr std::size_t PLACES = static_cast<std::size_t>(QUOTA) * 4;

class BushAdapterTest : public ::testing::Test {
protected:
    // The level is built without its own position pool so that the placement factory of this
    // fixture can be registered in its stead.
    BushAdapterTest() : level(FakeLevel::Options{.withPositionPool = false}) {
        level.level->Add<businesslogic::IParentalPositioningFactory>(placement);
        level.context->Bush().OnSet().Add(common::Action<std::shared_ptr<businesslogic::IContextData>>::From(
            [this](std::shared_ptr<businesslogic::IContextData>) {
                // The number of places is taken inside the notification itself; reading it
                // afterwards could not tell whether they were there before the bush was announced.
                ++bushSets;
                placesWhenReady = placement->ValidPositions().size();
            }));
    }

    // The level controller ends the bush, and with it every berry, when the level scene goes.
    void TearDown() override {
        // The test with late completions builds its own adapters and leaves this one null.
        if (adapter != nullptr) {
            adapter->Destroy();
        }
    }

    void MakeAdapter() { adapter = std::make_shared<BushAdapter>(bushEntity, level.level); }

    // The order matters: delivering the view is what starts the generator, and finishing the
    // assembly then makes the bush ready.
    void MakeReadyBush() {
        MakeAdapter();
        level.bushViews->Deliver(view);
        generator->FinishAssembling();
    }

    FakeLevel level;
    std::shared_ptr<BushAdapter> adapter;
    std::shared_ptr<businesslogic::ParentalPositioningFactory> placement =
        std::make_shared<businesslogic::ParentalPositioningFactory>(static_cast<int>(PLACES));
    fakes::FakeStateChain chain = fakes::FakeStateChain::Make();
    std::shared_ptr<fakes::FakeBushEntity> bushEntity =
        std::make_shared<fakes::FakeBushEntity>(chain.berry, QUOTA);
    std::shared_ptr<fakes::FakeGenerator> generator = std::make_shared<fakes::FakeGenerator>();
    std::shared_ptr<fakes::FakeBushView> view = std::make_shared<fakes::FakeBushView>(generator);
    int bushSets = 0;
    std::size_t placesWhenReady = 0;
};

TEST_F(BushAdapterTest, ArrivedViewTurnsWithDragsButTheBushIsNotReadyBeforeItIsAssembled) {
    MakeAdapter();
    EXPECT_EQ(level.bushViews->requestedFor, bushEntity);
    EXPECT_EQ(adapter->Model()->DependentEntity(), bushEntity);
    EXPECT_EQ(adapter->View(), nullptr);

    level.bushViews->Deliver(view);

    EXPECT_EQ(adapter->View(), view);
    EXPECT_EQ(view->initialPositionings, 1);
    EXPECT_EQ(generator->generates, 1);
    // The generator fake keeps only a weak reference to the level, hence the lock before
    // comparing.
    EXPECT_EQ(generator->generatedWith.lock(), level.level);
    // A drag already works before assembly, and its two components arrive as x and y with z = 0.
    level.touch->Drag(3.0f, 4.0f);
    EXPECT_EQ(view->drags, (std::vector<data::OVVector3>{{3.0f, 4.0f, 0.0f}}));
    // An emission this early is dropped, not saved up for when the bush is ready.
    level.emitter->Emit();
    EXPECT_TRUE(adapter->BerryAdapters().empty());
    EXPECT_EQ(level.context->Bush().Field(), nullptr);
    EXPECT_EQ(bushSets, 0);
}

TEST_F(BushAdapterTest, AssembledBushGetsItsBerryPlacesBeforeItBecomesTheLevelsBush) {
    MakeReadyBush();

    // One raycast probe for each of the 12 places, so no place was probed twice or skipped.
    EXPECT_EQ(level.raycasts->probes, static_cast<int>(PLACES));
    EXPECT_EQ(bushSets, 1);
    EXPECT_EQ(placesWhenReady, PLACES);
    EXPECT_EQ(level.context->Bush().Field(), std::shared_ptr<businesslogic::IContextData>(view));
}

TEST_F(BushAdapterTest, EveryEmissionPutsANewBerryOfTheBushOnIt) {
    MakeReadyBush();

    level.emitter->Emit();
    level.emitter->Emit();

    ASSERT_EQ(adapter->BerryAdapters().size(), 2u);
    for (const auto& berry : adapter->BerryAdapters()) {
        EXPECT_EQ(berry->Model()->DependentEntity(), chain.berry);
        EXPECT_EQ(berry->View()->Parent(), view);
    }
    EXPECT_EQ(level.context->ActiveBerries().Count(), 2);
    // Each berry takes one place out of the pool: 12 - 2 = 10.
    EXPECT_EQ(placement->ValidPositions().size(), PLACES - 2);
}

// Without a generator there is no end of assembly to wait for, so the bush is never published, no
// places are made and emissions have no effect.
TEST_F(BushAdapterTest, BushWithoutGeneratorTurnsButNeverBecomesReady) {
    MakeAdapter();
    const auto plainView = std::make_shared<fakes::FakeBushView>(nullptr);

    level.bushViews->Deliver(plainView);
    level.touch->Drag(1.0f, 0.0f);
    level.emitter->Emit();

    EXPECT_EQ(plainView->drags.size(), 1u);
    EXPECT_TRUE(adapter->BerryAdapters().empty());
    EXPECT_EQ(bushSets, 0);
    EXPECT_TRUE(placement->ValidPositions().empty());
}

TEST_F(BushAdapterTest, StopEmittingRemovesEveryBerryAtOnceIncludingOnesAlreadyGone) {
    MakeReadyBush();
    level.emitter->Emit();
    level.emitter->Emit();
    level.emitter->Emit();
    // The middle berry is picked by hand; it leaves the active berries, but the bush still has its
    // adapter in its list.
    level.berryViews->created.at(1)->Tap();
    ASSERT_EQ(level.context->ActiveBerries().Count(), 2);
    const int changesBefore = level.activeBerriesChanges;

    level.emitter->StopEmitting();

    // Two live berries and the picked one are all destroyed, and a repeated Destroy raises the
    // change again, which makes three. The views still show one hide each.
    EXPECT_EQ(level.activeBerriesChanges - changesBefore, 3) << "one change per berry ever made";
    EXPECT_EQ(level.context->ActiveBerries().Count(), 0);
    EXPECT_TRUE(adapter->BerryAdapters().empty());
    EXPECT_EQ(placement->ValidPositions().size(), PLACES);
    for (const auto& berryView : level.berryViews->created) {
        EXPECT_EQ(berryView->hides, 1);
    }
    EXPECT_EQ(level.berryViews->released.size(), 3u);
}

TEST_F(BushAdapterTest, DestroyedBushNoLongerTurnsNorGrowsBerriesAndRemovesItsBerries) {
    MakeReadyBush();
    level.emitter->Emit();
    level.emitter->Emit();

    adapter->Destroy();
    level.touch->Drag(5.0f, 5.0f);
    level.emitter->Emit();

    EXPECT_TRUE(view->drags.empty());
    // The handlers must be gone from the shared services, which outlive the bush; a handler left
    // behind would go on acting for a destroyed adapter.
    EXPECT_EQ(level.touch->OnPointerMove().Count(), 0u);
    EXPECT_EQ(level.emitter->OnEmit().Count(), 0u);
    EXPECT_EQ(level.emitter->OnStopEmitting().Count(), 0u);
    EXPECT_EQ(level.berryViews->requests, 2);
    EXPECT_EQ(level.context->ActiveBerries().Count(), 0);
    EXPECT_EQ(placement->ValidPositions().size(), PLACES);
}

TEST_F(BushAdapterTest, DestroyBeforeTheViewArrivedIsSafeAndCanBeRepeated) {
    MakeAdapter();
    adapter->Destroy();
    adapter->Destroy();
    EXPECT_EQ(adapter->View(), nullptr);
    EXPECT_EQ(level.activeBerriesChanges, 0);
}

// Each pass ends the bush at a different moment and then lets the outstanding work complete.
// Dropping the adapter without Destroy counts as an ending too, so a pending callback may not rely
// on the adapter still being there.
TEST_F(BushAdapterTest, ViewOrAssemblyCompletingAfterTheLevelEndedIsConnectedToNothing) {
    enum class Ending { BeforeViewArrives, WhileAssembling, AdapterDroppedBeforeViewArrives };
    for (const Ending ending :
         {Ending::BeforeViewArrives, Ending::WhileAssembling, Ending::AdapterDroppedBeforeViewArrives}) {
        SCOPED_TRACE(static_cast<int>(ending));
        FakeLevel late(FakeLevel::Options{.withPositionPool = false});
        const auto latePlacement = std::make_shared<businesslogic::ParentalPositioningFactory>(4);
        late.level->Add<businesslogic::IParentalPositioningFactory>(latePlacement);
        const auto lateGenerator = std::make_shared<fakes::FakeGenerator>();
        const auto lateView = std::make_shared<fakes::FakeBushView>(lateGenerator);
        auto lateAdapter = std::make_shared<BushAdapter>(bushEntity, late.level);

        if (ending == Ending::WhileAssembling) {
            late.bushViews->Deliver(lateView);
            lateAdapter->Destroy();
        } else if (ending == Ending::BeforeViewArrives) {
            lateAdapter->Destroy();
        } else {
            lateAdapter.reset();
        }
        // Every pass goes through both completions; while assembling, this is the second delivery
        // of the same view, now after Destroy.
        late.bushViews->Deliver(lateView);
        lateGenerator->FinishAssembling();

        late.touch->Drag(1.0f, 1.0f);
        late.emitter->Emit();
        EXPECT_TRUE(lateView->drags.empty());
        EXPECT_EQ(late.touch->OnPointerMove().Count(), 0u);
        EXPECT_EQ(late.emitter->OnEmit().Count(), 0u);
        EXPECT_EQ(late.emitter->OnStopEmitting().Count(), 0u);
        EXPECT_EQ(late.context->Bush().Field(), nullptr);
        EXPECT_EQ(late.raycasts->probes, 0);
        EXPECT_EQ(late.berryViews->requests, 0);
        // In the assembling case the view arrived while the bush was alive, so it had rightly been
        // positioned and its generator started.
        if (ending != Ending::WhileAssembling) {
            EXPECT_EQ(lateView->initialPositionings, 0);
            EXPECT_EQ(lateGenerator->generates, 0);
        }
    }
}

} // namespace
} // namespace ov::adapter
