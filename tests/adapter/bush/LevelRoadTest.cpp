/*
 * Plays a whole level from the first emission to its end, to show that the bush, the emitter, the
 * counter, the placement and the triggers work together. The emitter paces the berries on the fake
 * clock, the bush turns each emission into a berry, and every change of the active berries makes
 * the fixture ask the counter whether the level is over.
 */
#include "adapter/bush/BushAdapter.h"

#include "businesslogic/emitter/BerryCounterService.h"
#include "businesslogic/emitter/BerryEmitterService.h"
#include "businesslogic/positioning/ParentalPositioningFactory.h"
#include "businesslogic/trigger/OVTrigger.h"
#include "businesslogic/trigger/TriggerService.h"

#include "adapter/fakes/FakeBerryContent.h"
#include "adapter/fakes/FakeLevel.h"
#include "adapter/fakes/FakeViews.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ov::adapter {
namespace {

using fakes::FakeLevel;

constexpr int ROAD_QUOTA = 3;

// A whole level on the real pacing, counting, placement and trigger services, with the views and game
// time played by fakes: one berry a second, picked ripe, picked as a flower, or left to fall.
class LevelRoadTest : public ::testing::Test {
protected:
    // The three fakes are left out because the real trigger, placement and pacing services are
    // registered under the same interfaces below.
    LevelRoadTest()
        : level(FakeLevel::Options{
              .withTriggerService = false, .withPositionPool = false, .withPacing = false}) {
        // Both ends of the delay are 1, so the pause between berries is exactly one second and the
        // times in the tests can be worked out.
        bushEntity->SetDelaySettings({data::OVDelaySetting{10, {data::OVDelayRule{5, 1.0f, 1.0f}}}});
        level.app->Add<businesslogic::ITriggerService>(triggers);
        level.level->Add<businesslogic::IParentalPositioningFactory>(
            std::make_shared<businesslogic::ParentalPositioningFactory>(ROAD_QUOTA * 4));
        emitter =
            std::make_shared<businesslogic::BerryEmitterService>(bushEntity->DelaySettings(), level.level);
        level.level->Add<businesslogic::IEmittingService>(emitter);
        counter = std::make_shared<businesslogic::BerryCounterService>(*bushEntity, level.level);
        level.level->Add<businesslogic::ICounterService>(counter);
        // What the level controller checks on every change of the berries on the bush.
        level.context->ActiveBerries().OnChange().Add(common::Action<>::From([this] {
            // Both conditions are needed: the bush may be empty for a moment before the quota is
            // out, and the quota may be out while berries still hang. Each change that meets them
            // adds one, so ending the level twice would show.
            if (counter->IsTotalCountObtained() && counter->ActiveCount() == 0) {
                ++completions;
            }
        }));
        for (const data::TriggerType type :
             {data::TriggerType::ON_CLICK_BERRY, data::TriggerType::ON_CLICK_FLOWER,
              data::TriggerType::ON_CLICK_ROTTEN}) {
            triggers->RegisterTrigger(businesslogic::OVTrigger(
                type, common::Action<>::From([this, type] { raised.push_back(type); })));
        }
    }

    // Each test has to create the bush itself, as there is no null check here.
    void TearDown() override { bush->Destroy(); }

    FakeLevel level;
    std::shared_ptr<businesslogic::TriggerService> triggers =
        std::make_shared<businesslogic::TriggerService>(nullptr);
    fakes::FakeStateChain chain = fakes::FakeStateChain::Make(2.0f, 3.0f, 1.0f);
    std::shared_ptr<fakes::FakeBushEntity> bushEntity =
        std::make_shared<fakes::FakeBushEntity>(chain.berry, ROAD_QUOTA);
    std::shared_ptr<businesslogic::BerryEmitterService> emitter;
    std::shared_ptr<businesslogic::BerryCounterService> counter;
    std::shared_ptr<fakes::FakeGenerator> generator = std::make_shared<fakes::FakeGenerator>();
    std::shared_ptr<fakes::FakeBushView> view = std::make_shared<fakes::FakeBushView>(generator);
    std::shared_ptr<BushAdapter> bush;
    std::vector<data::TriggerType> raised;
    int completions = 0;
};

TEST_F(LevelRoadTest, LevelEndsWhenTheLastBerryOfTheQuotaHasFallenAndCountsOnlyRipePicks) {
    bush = std::make_shared<BushAdapter>(bushEntity, level.level);
    level.bushViews->Deliver(view);
    generator->FinishAssembling();
    // Emitting starts only after assembly, since an emission before it would not become a berry.
    emitter->Emit();
    // Berries appear at 0, 1 and 2 seconds, so at 2.5 they are 2.5, 1.5 and 0.5 seconds old: one
    // ripe and two still in flower.
    level.tasks->Advance(2.5f);
    ASSERT_EQ(level.berryViews->created.size(), 3u);
    EXPECT_EQ(counter->EmittedCount(), ROAD_QUOTA);
    EXPECT_EQ(counter->ActiveCount(), 3);

    level.berryViews->created[0]->Tap();
    level.berryViews->created[1]->Tap();
    // Both taps remove a berry and raise a trigger, but only the ripe one counts.
    EXPECT_EQ(counter->CollectedCount(), 1);
    EXPECT_EQ(raised, (std::vector<data::TriggerType>{data::TriggerType::ON_CLICK_BERRY,
                                                      data::TriggerType::ON_CLICK_FLOWER}));
    EXPECT_EQ(completions, 0);

    // The clock reaches 8 seconds, when the last berry is 6 seconds old and has used up its 2 + 3
    // + 1. It falls but stays active, so the level may not end yet.
    level.tasks->Advance(5.5f);
    EXPECT_EQ(level.berryViews->created[2]->State(), nullptr) << "the last berry has rotted and falls";
    EXPECT_EQ(counter->ActiveCount(), 1);
    EXPECT_EQ(completions, 0);

    level.berryViews->created[2]->TouchGround();

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(counter->CollectedCount(), 1);
    EXPECT_EQ(level.tasks->PendingCount(), 0u) << "the emitter stopped at the quota";
}

TEST_F(LevelRoadTest, StopEmittingEmptiesTheBushAndEndsAFullyEmittedLevel) {
    bush = std::make_shared<BushAdapter>(bushEntity, level.level);
    level.bushViews->Deliver(view);
    generator->FinishAssembling();
    emitter->Emit();
    // Two seconds are just enough for the third berry, which completes the quota.
    level.tasks->Advance(2.0f);

    emitter->StopEmitting();

    EXPECT_EQ(counter->ActiveCount(), 0);
    // Three berries are removed one after another, but only the last removal leaves none active,
    // so the end is seen once.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(level.tasks->PendingCount(), 0u);
    level.tasks->Advance(10.0f);
    EXPECT_EQ(level.berryViews->created.size(), 3u);
}

} // namespace
} // namespace ov::adapter
