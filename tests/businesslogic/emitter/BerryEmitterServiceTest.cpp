/*
 * Drives the emitter through its whole chain: emit, raise OnEmit, choose a delay rule, schedule
 * the next attempt. The collected count selects a setting, and the number of berries on the bush
 * selects a rule inside it. The rule chosen then also decides whether the next attempt emits or is
 * held back. Counts are set by hand and tasks run on demand, and since the fake service answers a
 * rule's minimum as the delay, the pending delay shows which rule was picked.
 */
#include "businesslogic/emitter/BerryEmitterService.h"
#include "businesslogic/emitter/EmitterFakes.h"
#include "businesslogic/emitter/ICounterService.h"
#include "businesslogic/emitter/IEmittingService.h"
#include "common/event/Delegate.h"
#include "data/locator/SimpleLocator.h"
#include "data/structure/OVDelaySetting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace ov::businesslogic {
namespace {

using data::OVDelayRule;
using data::OVDelaySetting;

// Numbers the test sets by hand; the emitted count follows the emitter's OnEmit.
class FakeCounter : public ICounterService {
public:
    // A total of 0 is therefore met before anything is emitted.
    bool IsTotalCountObtained() const override { return emitted == total; }
    int ActiveCount() const override { return active; }
    int CollectedCount() const override { return collected; }
    int EmittedCount() const override { return emitted; }
    int TotalCount() const override { return total; }
    void UpdateCollectedCount(const std::shared_ptr<const data::IHaveValidation>&) override {}
    std::shared_ptr<common::ILocator> GetLocator() const override { return nullptr; }
    void SetLocator(std::shared_ptr<common::ILocator>) override {}

    int active = 0;
    int collected = 0;
    int emitted = 0;
    // High enough to keep the quota out of the way unless a test lowers it.
    int total = 1000;
};

class BerryEmitterServiceTest : public ::testing::Test {
protected:
    void Make(std::vector<OVDelaySetting> settings) {
        emitter = std::make_shared<BerryEmitterService>(std::move(settings), locator);
        locator->Add<IEmittingService>(emitter);
        locator->Add<ICounterService>(counter);
        locator->Add<IDelayedTaskService>(tasks);
        // Updates the counts while OnEmit is being raised. The emitter chooses its rule after
        // that, so it sees the bush with the new berry included.
        emitter->OnEmit().Add(common::Action<>::From([this] {
            ++counter->emitted;
            counter->active += activeGainPerEmit;
        }));
    }

    // The delay of the single pending task; every attempt must leave exactly one.
    float PendingDelay() const {
        // A non-fatal check, as ASSERT cannot be used in a function that returns a value. The -1
        // avoids reading from an empty list and matches no delay used in these tests.
        EXPECT_EQ(tasks->tasks.size(), 1u);
        return tasks->tasks.empty() ? -1.0f : tasks->tasks.back().delay;
    }

    std::shared_ptr<data::SimpleLocator> locator = std::make_shared<data::SimpleLocator>();
    std::shared_ptr<FakeCounter> counter = std::make_shared<FakeCounter>();
    std::shared_ptr<fakes::emitter::ManualDelayedTaskService> tasks =
        std::make_shared<fakes::emitter::ManualDelayedTaskService>();
    std::shared_ptr<BerryEmitterService> emitter;
    int activeGainPerEmit = 0;
};

TEST_F(BerryEmitterServiceTest, ConstructionLooksNothingUp) {
    auto empty = std::make_shared<data::SimpleLocator>();
    // Even an empty list of settings is accepted here; it is reported only by Emit.
    EXPECT_NO_THROW(BerryEmitterService({}, empty));
}

TEST_F(BerryEmitterServiceTest, BandsHoldUpToAndIncludingTheirCountAndTheLastStaysInForce) {
    Make({{5, {{10, 1.0f, 1.5f}}}, {20, {{10, 2.0f, 2.5f}}}});
    for (int collected = 0; collected <= 25; ++collected) {
        SCOPED_TRACE(collected);
        counter->collected = collected;
        // Drops the task of the previous round so that exactly one is pending again. The emitter
        // itself is kept, so the collected count only ever grows for it.
        tasks->tasks.clear();
        emitter->Emit();
        // Counts 0 to 5 use the first setting and 6 to 20 the second; 21 to 25 lie past the last
        // bound and still get 2.0.
        EXPECT_EQ(PendingDelay(), collected <= 5 ? 1.0f : 2.0f);
    }
}

TEST_F(BerryEmitterServiceTest, SettingWithCountZeroPlacedFirstIsSkippedAtTheFirstEmission) {
    // Nothing is collected yet, so a count of 0 is already used up and 1.0 must come out, not 9.0.
    Make({{0, {{10, 9.0f, 9.0f}}}, {5, {{10, 1.0f, 1.0f}}}});
    emitter->Emit();
    EXPECT_EQ(counter->emitted, 1);
    EXPECT_EQ(PendingDelay(), 1.0f);
}

TEST_F(BerryEmitterServiceTest, FirstRuleAdmittingTheBerriesOnTheBushAfterTheEmissionIsChosen) {
    struct Case {
        int activeAfterEmission;
        float delay;
    };
    // Limits are inclusive when a rule is chosen: 1 still fits the first rule, 2 and 3 the second,
    // 6 the third.
    for (const Case& c : std::vector<Case>{{0, 1.0f}, {1, 1.0f}, {2, 2.0f}, {3, 2.0f}, {6, 3.0f}}) {
        SCOPED_TRACE(c.activeAfterEmission);
        // Make registers the services anew, so each case gets an empty locator.
        locator = std::make_shared<data::SimpleLocator>();
        tasks->tasks.clear();
        Make({{50, {{1, 1.0f, 1.0f}, {3, 2.0f, 2.0f}, {6, 3.0f, 3.0f}}}});
        counter->active = c.activeAfterEmission;
        emitter->Emit();
        EXPECT_EQ(PendingDelay(), c.delay);
    }
}

TEST_F(BerryEmitterServiceTest, CrowdedBushHoldsBackAndRetriesAfterAFreshDelayOfTheSameRule) {
    Make({{50, {{3, 1.0f, 1.0f}, {8, 2.0f, 2.0f}}}});
    activeGainPerEmit = 1;
    // The emission raises 2 to 3, which the first rule still admits, so its delay of 1.0 is
    // scheduled. The same limit then blocks: an attempt that finds 3 on the bush emits nothing and
    // only schedules another try.
    counter->active = 2;
    emitter->Emit();
    ASSERT_EQ(counter->active, 3);
    EXPECT_EQ(PendingDelay(), 1.0f);
    for (int attempt = 0; attempt < 3; ++attempt) {
        tasks->RunNext();
        EXPECT_EQ(counter->emitted, 1) << "held back with 3 on the bush";
        EXPECT_EQ(PendingDelay(), 1.0f);
    }
    // One below the limit is enough for the next attempt to emit.
    counter->active = 2;
    tasks->RunNext();
    EXPECT_EQ(counter->emitted, 2);
}

TEST_F(BerryEmitterServiceTest, FirstEmissionIgnoresTheCrowdSinceNoRuleIsInForceYet) {
    Make({{50, {{3, 1.0f, 1.0f}}}});
    // Three would block a later attempt under this rule, but the first attempt chooses its rule
    // only after emitting.
    counter->active = 3;
    emitter->Emit();
    EXPECT_EQ(counter->emitted, 1);
}

TEST_F(BerryEmitterServiceTest, WithoutAnAdmittingRuleTheLastRuleStaysInForceAndHoldsBack) {
    Make({{50, {{2, 1.0f, 1.0f}, {4, 2.0f, 2.0f}}}});
    counter->active = 3;
    emitter->Emit();
    EXPECT_EQ(PendingDelay(), 2.0f);
    // Five on the bush after this emission: no rule admits them, the rule of up to 4 stays.
    counter->active = 3;
    activeGainPerEmit = 2;
    // Three is below the limit of 4 in force, so this attempt emits and brings the bush to 5.
    tasks->RunNext();
    EXPECT_EQ(counter->emitted, 2);
    EXPECT_EQ(PendingDelay(), 2.0f);
    tasks->RunNext();
    EXPECT_EQ(counter->emitted, 2) << "held back by the rule still in force";
    // One is below 4, so the chain resumes; with no gain the bush stays at 1, which the first rule
    // admits, and the delay falls back to 1.0.
    counter->active = 1;
    activeGainPerEmit = 0;
    tasks->RunNext();
    EXPECT_EQ(counter->emitted, 3);
    EXPECT_EQ(PendingDelay(), 1.0f);
}

TEST_F(BerryEmitterServiceTest, WithoutAnyRuleInForceTheLoosestRuleAtHandKeepsTheChainGoing) {
    struct Case {
        std::vector<OVDelaySetting> settings;
        int active;
        float delay;
    };
    // Both cases must still produce a delay, or the chain would end after one berry. In the
    // second, the final setting has no rules and is passed over, leaving 4.0.
    const std::vector<Case> cases = {
        // The setting in force admits nobody at 9 berries: its last rule.
        {{{50, {{2, 1.0f, 1.0f}, {4, 2.0f, 2.0f}}}}, 9, 2.0f},
        // No setting applies at a collected count of 0: the last rule of the last setting that has one.
        {{{0, {{2, 1.0f, 1.0f}}}, {0, {{3, 4.0f, 4.0f}}}, {0, {}}}, 0, 4.0f},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        locator = std::make_shared<data::SimpleLocator>();
        tasks->tasks.clear();
        // The counter is shared by the cases, so the expected single emission needs a fresh start.
        counter->emitted = 0;
        Make(cases[i].settings);
        counter->active = cases[i].active;
        emitter->Emit();
        EXPECT_EQ(counter->emitted, 1);
        EXPECT_EQ(PendingDelay(), cases[i].delay);
    }
}

TEST_F(BerryEmitterServiceTest, SettingsWithoutAnyRuleAreAConfigurationError) {
    for (const std::vector<OVDelaySetting>& settings :
         std::vector<std::vector<OVDelaySetting>>{{}, {{5, {}}, {20, {}}}}) {
        locator = std::make_shared<data::SimpleLocator>();
        Make(settings);
        // Neither an empty list nor settings with empty rule lists offer a delay to fall back on,
        // and this surfaces at Emit, not at construction.
        EXPECT_THROW(emitter->Emit(), std::logic_error);
    }
}

TEST_F(BerryEmitterServiceTest, ReachingTheQuotaEndsTheChainForGood) {
    Make({{50, {{10, 1.0f, 1.0f}}}});
    counter->total = 3;
    emitter->Emit();
    // Emit makes the first berry and two runs make the others; the third schedules nothing, which
    // ends the loop.
    while (!tasks->tasks.empty()) {
        tasks->RunNext();
    }
    EXPECT_EQ(counter->emitted, 3);
    emitter->Emit();
    EXPECT_EQ(counter->emitted, 3);
    EXPECT_TRUE(tasks->tasks.empty());
}

TEST_F(BerryEmitterServiceTest, QuotaOfZeroEmitsAndSchedulesNothing) {
    Make({{50, {{10, 1.0f, 1.0f}}}});
    counter->total = 0;
    emitter->Emit();
    EXPECT_EQ(counter->emitted, 0);
    EXPECT_TRUE(tasks->tasks.empty());
}

TEST_F(BerryEmitterServiceTest, StopEmittingCancelsOnlyItsOwnTaskAndRaisesOnStopEmitting) {
    Make({{50, {{10, 1.0f, 1.0f}}}});
    int stops = 0;
    int othersRun = 0;
    emitter->OnStopEmitting().Add(common::Action<>::From([&] { ++stops; }));
    // Queued first under a foreign executor ID, so cancelling by anything other than the emitter's
    // own ID would remove it too.
    tasks->LaunchOnDelay(1.0f, common::Action<>::From([&] { ++othersRun; }), 12345);
    emitter->Emit();
    emitter->StopEmitting();
    EXPECT_EQ(stops, 1);
    ASSERT_EQ(tasks->tasks.size(), 1u);
    tasks->RunNext();
    EXPECT_EQ(othersRun, 1);
    EXPECT_EQ(counter->emitted, 1);
}

TEST_F(BerryEmitterServiceTest, PendingEmissionOfAnEmitterThatIsGoneDoesNothing) {
    Make({{50, {{10, 1.0f, 1.0f}}}});
    emitter->Emit();
    // The locator was given the emitter as well, so both references are dropped. The task survives
    // in the list, which the fixture holds separately, and must cope with its emitter being gone.
    locator = nullptr;
    emitter = nullptr;
    tasks->RunNext();
    EXPECT_EQ(counter->emitted, 1);
    EXPECT_TRUE(tasks->tasks.empty());
}

} // namespace
} // namespace ov::businesslogic
