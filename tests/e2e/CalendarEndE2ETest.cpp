#include "e2e/OrvantaRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace ov::e2e {
namespace {

constexpr std::int64_t LAST_TICK = 3'155'378'975'999'999'999;

std::string Tool(const std::string& name) {
    return (BinaryDir() / "app" / name / name).string();
}

// A save whose bush regrows a minute before the calendar ends: adding the level's regrowth to
// that moment once threw, the level never left "picking" and its harvest was lost.
TEST(CalendarEndE2ETest, LevelOnABushRegrowingNearTheCalendarsEndEndsAndKeepsItsHarvest) {
    OrvantaRun run("calendar-end");
    run.StartAsReturningPlayer();
    ASSERT_EQ(run.Run("frames 2\n", {}).exitCode, 0);
    Json profile = run.DecodeSave();
    profile["_bushesMetaData"][0]["RestoringTime"] = LAST_TICK - 600'000'000;
    std::ofstream(run.Dir() / "profile.json") << profile.dump();
    const ProcessResult encoded =
        RunProcess({Tool("orvanta-save"), "encode", (run.Dir() / "profile.json").string(),
                    (run.DataDir() / "orvanta_save_1").string()},
                   run.Dir() / "encode-err.txt");
    ASSERT_EQ(encoded.exitCode, 0) << encoded.err;

    std::string script = "wait 4.2\n";
    for (int i = 0; i < 260; ++i) {
        script += "tap-berry READY\nwait 0.25\n";
    }
    const ProcessResult result = run.Run(script + "state\n", {"--seed", "7", "--start-level", "101"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const Json state = run.LinesOf("state").back();
    ASSERT_FALSE(state.at("level").is_null());
    EXPECT_EQ(state.at("level").at("phase"), "result");
    EXPECT_EQ(state.at("bushes")[0].at("restoringTime"), LAST_TICK);

    const Json saved = run.DecodeSave();
    EXPECT_EQ(saved.at("_bushesMetaData")[0].at("RestoringTime"), LAST_TICK);
    const int picked = state.at("level").at("collected").get<int>();
    EXPECT_GT(picked, 0);
    int gained = 0;
    for (const Json& entry : saved.at("_ingredientsData")) {
        gained += entry.at("Count").get<int>();
    }
    for (const Json& entry : profile.at("_ingredientsData")) {
        gained -= entry.at("Count").get<int>();
    }
    EXPECT_EQ(gained, picked);
}

// From today, a shift within the calendar's span can still leave the calendar: the command fails, instead
// of every later state line.
TEST(CalendarEndE2ETest, ShiftBeyondTheCalendarsEndFailsAndTheGameGoesOnDescribingItself) {
    OrvantaRun run("calendar-shift");
    run.StartAsReturningPlayer();
    const ProcessResult result = run.Run("shift-clock 315537897000\n", {});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    ASSERT_EQ(run.LinesOf("shift-clock").size(), 1u);
    EXPECT_EQ(run.LinesOf("shift-clock")[0].at("error"),
              "the clock would leave the calendar (0001-01-01 to 9999-12-31)");

    const ProcessResult near = run.Run("shift-clock 250000000000\nframes 3\nstate\n", {});
    EXPECT_EQ(near.exitCode, 0) << near.err;
    EXPECT_EQ(run.LinesOf("state").size(), 1u);
}

} // namespace
} // namespace ov::e2e
