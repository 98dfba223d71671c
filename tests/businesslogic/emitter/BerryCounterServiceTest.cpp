/*
 * Runs the real counter against the real emitter and level context, with time replaced by a task
 * list that the test steps through. Make wires them up and has to come first in every test, since
 * the emitter and counter are null until then. From there, emissions and changes to the active
 * berries reach the counter through its subscriptions, while picked states are passed to it
 * directly.
 */
#include "businesslogic/emitter/BerryCounterService.h"
#include "businesslogic/context/IContextData.h"
#include "businesslogic/context/ILevelContext.h"
#include "businesslogic/context/LevelContext.h"
#include "businesslogic/emitter/BerryEmitterService.h"
#include "businesslogic/emitter/EmitterFakes.h"
#include "common/event/Delegate.h"
#include "data/entity/IBushEntity.h"
#include "data/entity/IHaveValidation.h"
#include "data/locator/SimpleLocator.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <vector>

namespace ov::businesslogic {
namespace {

class FakeBush : public data::IBushEntity {
public:
    explicit FakeBush(int quota) : _quota(quota) {}

    int EntityID() const override { return 1; }
    std::shared_ptr<data::IBerryEntity> DependentEntity() const override { return nullptr; }
    int BerriesCountLevel() const override { return _quota; }
    // Three times the quota, so a counter reading this figure would report 36 where the first test
    // expects 12. The count to restore equals the quota and would not be told apart.
    int BerriesCountTotal() const override { return _quota * 3; }
    int BerriesCountToRestore() const override { return _quota; }
    float BerryRestoringTimeInSeconds() const override { return 60.0f; }
    const std::vector<data::OVDelaySetting>& DelaySettings() const override { return _settings; }

private:
    int _quota;
    // One setting with one rule, both reaching to 100, so no test here is held back by a crowded
    // bush or runs out of settings.
    std::vector<data::OVDelaySetting> _settings{{100, {{100, 0.5f, 1.0f}}}};
};

class FakeBerry : public IContextData {
public:
    std::shared_ptr<void> TryGetDataErased(std::type_index) override { return nullptr; }
};

class FakeState : public data::IHaveValidation {
public:
    explicit FakeState(bool valid) : _valid(valid) {}
    bool IsValid() const override { return _valid; }

private:
    bool _valid;
};

// The level's own wiring: emitter first, then the counter that subscribes to it and to the context.
class BerryCounterServiceTest : public ::testing::Test {
protected:
    // Handlers that a test adds after this call stand behind the counter's own, which the tests
    // reading counts inside a handler depend on.
    void Make(int quota) {
        bush = std::make_unique<FakeBush>(quota);
        locator->Add<ILevelContext>(context);
        locator->Add<IDelayedTaskService>(tasks);
        emitter = std::make_shared<BerryEmitterService>(bush->DelaySettings(), locator);
        locator->Add<IEmittingService>(emitter);
        counter = std::make_shared<BerryCounterService>(*bush, locator);
        // The counter can be registered after the emitter is built because the emitter looks it up
        // only when emitting.
        locator->Add<ICounterService>(counter);
    }

    std::shared_ptr<data::SimpleLocator> locator = std::make_shared<data::SimpleLocator>();
    std::shared_ptr<LevelContext> context = std::make_shared<LevelContext>();
    std::shared_ptr<fakes::emitter::ManualDelayedTaskService> tasks =
        std::make_shared<fakes::emitter::ManualDelayedTaskService>();
    std::unique_ptr<FakeBush> bush;
    std::shared_ptr<BerryEmitterService> emitter;
    std::shared_ptr<BerryCounterService> counter;
};

TEST_F(BerryCounterServiceTest, StartsAtZeroWithTheBushQuota) {
    Make(12);
    EXPECT_EQ(counter->TotalCount(), 12);
    EXPECT_EQ(counter->EmittedCount(), 0);
    EXPECT_EQ(counter->ActiveCount(), 0);
    EXPECT_EQ(counter->CollectedCount(), 0);
    EXPECT_FALSE(counter->IsTotalCountObtained());
}

TEST_F(BerryCounterServiceTest, EmittedCountReachesTheQuotaExactlyAndNeverExceedsIt) {
    Make(4);
    int emits = 0;
    emitter->OnEmit().Add(common::Action<>::From([&] { ++emits; }));
    emitter->Emit();
    // Each run takes one task out and may schedule the next, so the loop ends only when the
    // emitter stops rescheduling. With a quota of 4, Emit makes the first berry and three runs
    // make the rest.
    while (!tasks->tasks.empty()) {
        tasks->RunNext();
    }
    EXPECT_EQ(counter->EmittedCount(), 4);
    EXPECT_EQ(emits, 4);
    EXPECT_TRUE(counter->IsTotalCountObtained());
    // Once the quota is reached, a direct call neither emits nor starts a new chain.
    emitter->Emit();
    EXPECT_EQ(counter->EmittedCount(), 4);
    EXPECT_TRUE(tasks->tasks.empty());
}

TEST_F(BerryCounterServiceTest, EmittedCountIncludesTheNewBerryBeforeLaterSubscribersRun) {
    Make(4);
    std::vector<int> seen;
    // Subscribed after the counter, so it must read 1 and then 2; 0 and then 1 would mean the
    // counter updates too late.
    emitter->OnEmit().Add(common::Action<>::From([&] { seen.push_back(counter->EmittedCount()); }));
    emitter->Emit();
    tasks->RunNext();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST_F(BerryCounterServiceTest, QuotaOfZeroCountsAsEmittedFromTheStart) {
    Make(0);
    // Zero emitted already equals a quota of zero, so the Emit below must do nothing.
    EXPECT_TRUE(counter->IsTotalCountObtained());
    emitter->Emit();
    EXPECT_EQ(counter->EmittedCount(), 0);
    EXPECT_TRUE(tasks->tasks.empty());
}

TEST_F(BerryCounterServiceTest, ActiveCountFollowsTheBerriesOnTheBushBeforeLaterWatchersRead) {
    Make(10);
    std::vector<int> seen;
    context->ActiveBerries().OnChange().Add(
        common::Action<>::From([&] { seen.push_back(counter->ActiveCount()); }));
    auto first = std::make_shared<FakeBerry>();
    auto second = std::make_shared<FakeBerry>();
    context->ActiveBerries().Add(first);
    context->ActiveBerries().Add(second);
    context->ActiveBerries().Remove(first);
    // The berry has already left, so the count stays at 1, but the change is still announced and
    // adds the fourth entry.
    context->ActiveBerries().Remove(first);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1, 1}));
}

TEST_F(BerryCounterServiceTest, OnlyValidPickedStatesAreCollected) {
    Make(10);
    struct Case {
        std::shared_ptr<const data::IHaveValidation> state;
        int collectedAfter;
    };
    // One counter runs through all cases, so collectedAfter is a running total: the invalid and
    // the null state leave it at 1, and the next valid one makes it 2.
    const std::vector<Case> cases = {
        {std::make_shared<FakeState>(true), 1},
        {std::make_shared<FakeState>(false), 1},
        {nullptr, 1},
        {std::make_shared<FakeState>(true), 2},
    };
    for (const Case& c : cases) {
        counter->UpdateCollectedCount(c.state);
        EXPECT_EQ(counter->CollectedCount(), c.collectedAfter);
    }
}

TEST_F(BerryCounterServiceTest, AfterStopEmittingNoFurtherEmissionIsCounted) {
    Make(10);
    emitter->Emit();
    // The first emission had scheduled a second; stopping removes that task and keeps the count
    // already reached.
    emitter->StopEmitting();
    EXPECT_TRUE(tasks->tasks.empty());
    EXPECT_EQ(counter->EmittedCount(), 1);
}

} // namespace
} // namespace ov::businesslogic
