/*
 * Feeds save outcomes and load losses to SaveStatusService and checks what listeners and callers
 * learn from them. Each case gets a new service, because the service remembers the last outcome
 * and an untold loss.
 */
#include "businesslogic/save/SaveStatusService.h"

#include "common/event/Delegate.h"

#include <gtest/gtest.h>

#include <vector>

namespace ov::businesslogic {
namespace {

TEST(SaveStatusServiceTest, RaisesOnceForEachStreakOfFailuresAndKnowsWhetherTheLastFailed) {
    struct Case {
        std::vector<bool> outcomes;
        int raised;
        bool lastFailed;
    };
    // In {true, false, false, true, false} the event comes at the second and fifth outcome: the
    // third continues a streak, and the success in between ends it. An empty list counts as not
    // failed.
    const std::vector<Case> cases = {
        {{}, 0, false},
        {{true, true}, 0, false},
        {{false}, 1, true},
        {{false, false, false}, 1, true},
        {{true, false, false, true, false}, 2, true},
        {{false, true, true, false, true}, 2, false},
    };
    for (const Case& c : cases) {
        SaveStatusService service;
        int raised = 0;
        service.OnSaveFailed().Add(common::Action<>::From([&raised] { ++raised; }));
        for (const bool saved : c.outcomes) {
            service.ReportSave(saved);
        }
        EXPECT_EQ(raised, c.raised) << ::testing::PrintToString(c.outcomes);
        EXPECT_EQ(service.LastSaveFailed(), c.lastFailed) << ::testing::PrintToString(c.outcomes);
    }
}

TEST(SaveStatusServiceTest, ProgressLostAtLoadIsToldToTheFirstWhoAsks) {
    for (const ProgressLoss loss : {ProgressLoss::None, ProgressLoss::LastSaves, ProgressLoss::All}) {
        SaveStatusService service;
        EXPECT_EQ(service.TakeProgressLoss(), ProgressLoss::None);
        service.ReportLoad(loss);
        // Taking the loss also clears it, so the second call gives None and the player is told
        // once.
        EXPECT_EQ(service.TakeProgressLoss(), loss);
        EXPECT_EQ(service.TakeProgressLoss(), ProgressLoss::None);
    }
}

} // namespace
} // namespace ov::businesslogic
