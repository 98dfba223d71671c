/*
 * Checks details of the printed lines that other scripts rely on. One test makes sure that state
 * lines of a level lack the "demo" field; the other lets a level end, presses the result button by
 * name and sees the scene change. Both start from a returning player's save.
 */
#include "e2e/OrvantaRun.h"

#include <gtest/gtest.h>

namespace ov::e2e {
namespace {

// The renderer test's "demo" field belongs to that scene alone.
TEST(StateLineE2ETest, GameStateLinesCarryNoRendererTestField) {
    OrvantaRun run("no-demo");
    run.StartAsReturningPlayer();
    const ProcessResult result = run.Run("state\nwait 1\nstate\n", {"--start-level", "101"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    ASSERT_EQ(run.LinesOf("state").size(), 2u);
    for (const Json& state : run.LinesOf("state")) {
        EXPECT_FALSE(state.contains("demo")) << state.dump();
    }
}

// Scripts reach the result panel's button by its name.
TEST(StateLineE2ETest, ResultButtonIsNamedAndLoadsTheGarden) {
    OrvantaRun run("result-button");
    run.StartAsReturningPlayer();
    // Nobody picks in these 70 s; the level has to run out by itself before the button can be
    // tapped.
    const ProcessResult result = run.Run("wait 70\nstate\ntap-object ResultButton\nwait 2\nstate\n",
                                         {"--seed", "7", "--start-level", "101"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<Json> states = run.LinesOf("state");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].at("level").at("phase"), "result");
    const Json tap = run.LinesOf("tap-object").at(0);
    EXPECT_EQ(tap.at("hit"), "ui");
    EXPECT_EQ(tap.at("clicked"), true);
    EXPECT_EQ(states[1].at("scene"), 1);
}

} // namespace
} // namespace ov::e2e
