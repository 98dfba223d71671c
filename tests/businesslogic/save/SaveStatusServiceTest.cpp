/*
 * Counts how often the save status service raises its failure event while it is fed a row of save
 * outcomes. The event is expected once per unbroken run of failures; a success ends the run, so
 * the next failure raises it again.
 */
#include "businesslogic/save/SaveStatusService.h"

#include "common/event/Delegate.h"

#include <gtest/gtest.h>

#include <vector>

namespace ov::businesslogic {
namespace {

TEST(SaveStatusServiceTest, RaisesOnceForEachStreakOfFailures) {
    struct Case {
        std::vector<bool> outcomes;
        int raised;
    };
    const std::vector<Case> cases = {
        {{true, true}, 0},
        {{false}, 1},
        {{false, false, false}, 1},
        {{true, false, false, true, false}, 2},
        {{false, true, true, false, true}, 2},
    };
    for (const Case& c : cases) {
        // A new service per case, so a failure that ends one row does not hide the first failure
        // of the next.
        SaveStatusService service;
        int raised = 0;
        service.OnSaveFailed().Add(common::Action<>::From([&raised] { ++raised; }));
        for (const bool saved : c.outcomes) {
            service.ReportSave(saved);
        }
        EXPECT_EQ(raised, c.raised) << ::testing::PrintToString(c.outcomes);
    }
}

} // namespace
} // namespace ov::businesslogic
