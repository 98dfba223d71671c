#include "e2e/OrvantaRun.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace ov::e2e {
namespace {

constexpr const char* BLUEBERRY_LEVEL = "101";
// Divides a difference of two restoringTime values into seconds: 2,400,000,000 ticks are 240 s.
constexpr double TICKS_PER_SECOND = 1e7;
// The blueberry bush: 12 berries a level, each regrowing in 20 s.
constexpr double BLUEBERRY_REGROWTH_SECONDS = 12 * 20.0;

std::vector<std::string> LevelArgs() {
    return {"--seed", "7", "--start-level", BLUEBERRY_LEVEL};
}

// After the countdown, `rounds` times: the body, then a short wait.
std::string PickingScript(const std::string& body, int rounds) {
    // The body must end in a newline, because the wait is appended straight after it. The waits
    // add up to 4.2 + rounds * 0.25 seconds, so 260 rounds last at least 69.2 s and 200 rounds at
    // least 54.2 s, which has to be enough for the level to reach its result.
    std::string script = "state\nwait 4.2\n";
    for (int i = 0; i < rounds; ++i) {
        script += body + "wait 0.25\n";
    }
    return script + "state\n";
}

const Json& Level(const Json& state) {
    return state.at("level");
}

std::optional<Json> FirstResult(const std::vector<Json>& states) {
    for (const Json& state : states) {
        // The null check has to come first, since looking up "phase" in a null level would throw.
        if (!state.at("level").is_null() && Level(state).at("phase") == "result") {
            return state;
        }
    }
    return std::nullopt;
}

// "clicked" is read only after the result is known to be "tapped", so a line for a tap without a
// target need not carry that field.
bool TappedABerry(const Json& line) {
    return line.at("result") == "tapped" && line.at("clicked") == true;
}

TEST(LevelFlowE2ETest, TappingRipeBerriesCountsEachAndTheHarvestAndRegrowthReachTheSaveFile) {
    OrvantaRun run("ripe");
    run.StartAsReturningPlayer();
    // A state after every tap samples the level about four times a second, which lets FirstResult
    // catch the moment just after the level ended.
    const ProcessResult result = run.Run(PickingScript("tap-berry READY\nstate\n", 260), LevelArgs());
    ASSERT_EQ(result.exitCode, 0) << result.err;

    int taps = 0;
    for (const Json& tap : run.LinesOf("tap-berry")) {
        taps += TappedABerry(tap) ? 1 : 0;
    }
    // With no successful tap the count comparisons below could hold as 0 == 0 and prove nothing.
    ASSERT_GT(taps, 0);

    // LinesOf returns copies, so this vector has to outlive the references first and last.
    const std::vector<Json> states = run.LinesOf("state");
    const Json& first = states.front();
    const Json& last = states.back();
    EXPECT_EQ(last.at("scene"), 2);
    ASSERT_FALSE(last.at("level").is_null());
    EXPECT_EQ(Level(last).at("phase"), "result");
    EXPECT_EQ(Level(last).at("emitted"), Level(last).at("quota"));
    EXPECT_EQ(Level(last).at("active"), 0);
    EXPECT_EQ(Level(last).at("collected"), taps);

    // The storage gained exactly the berries picked.
    int gained = 0;
    // An ingredient missing from the first state counts as 0 there, so a new one is counted in
    // full. Going from {201: 3} to {201: 5, 202: 1} gives 2 + 1 = 3.
    for (const Json& entry : last.at("storage")) {
        gained +=
            entry.at("amount").get<int>() - StoredAmount(first.at("storage"), entry.at("id").get<int>());
    }
    EXPECT_EQ(gained, taps);

    // Charged one level's worth from the moment the level ended (the bush was fully grown before).
    const std::optional<Json> ended = FirstResult(states);
    ASSERT_TRUE(ended.has_value());
    EXPECT_EQ(first.at("bushes")[0].at("restoringInSeconds"), 0.0);
    // The countdown may already have run for a moment when the state was sampled, so 239.7 passes
    // where an exact comparison with 240 would not.
    EXPECT_NEAR(ended->at("bushes")[0].at("restoringInSeconds").get<double>(), BLUEBERRY_REGROWTH_SECONDS,
                1.0);

    const Json save = run.DecodeSave();
    const Json& savedBush = save.at("_bushesMetaData")[0];
    EXPECT_EQ(savedBush.at("BushID"), 101);
    EXPECT_EQ(savedBush.at("RestoringTime"), last.at("bushes")[0].at("restoringTime"));
    for (const Json& saved : save.at("_ingredientsData")) {
        EXPECT_EQ(saved.at("Count"), StoredAmount(last.at("storage"), saved.at("ID").get<int>()));
    }
    // The starting point is the old restoring time, which had already passed when the level began.
    // A charge added to that old time would give exactly 240 s, while one counted from the level's
    // end gives more, so the strict comparison below tells them apart.
    const double restoringAfterEnd = (savedBush.at("RestoringTime").get<double>() -
                                      first.at("bushes")[0].at("restoringTime").get<double>()) /
                                     TICKS_PER_SECOND;
    EXPECT_GT(restoringAfterEnd, BLUEBERRY_REGROWTH_SECONDS);
}

// Flowers and rotten berries leave the bush when tapped but are never counted.
TEST(LevelFlowE2ETest, TappedFlowersAndRottenBerriesAreRemovedUncounted) {
    OrvantaRun run("unripe");
    run.StartAsReturningPlayer();
    // Each tap stands between two state lines, so its effect can be read as the difference between
    // them.
    const ProcessResult result =
        run.Run(PickingScript("state\ntap-berry FLOWER\nstate\ntap-berry ROTTEN\nstate\n", 200), LevelArgs());
    ASSERT_EQ(result.exitCode, 0) << result.err;

    int removed = 0;
    std::optional<Json> before;
    // Points into the vector that Lines() returns by reference, so it stays valid as long as run
    // is not started again.
    const Json* pendingTap = nullptr;
    for (const Json& line : run.Lines()) {
        const std::string cmd = line.value("cmd", "");
        if (cmd == "tap-berry") {
            // A tap that hit nothing clears the pointer, so the next state is not held against it.
            pendingTap = TappedABerry(line) ? &line : nullptr;
        } else if (cmd == "state" && !line.at("level").is_null()) {
            EXPECT_EQ(Level(line).at("collected"), 0);
            if (pendingTap != nullptr && before) {
                // Berries may also have been emitted or have fallen during the tap's two frames.
                const int emitted =
                    Level(line).at("emitted").get<int>() - Level(*before).at("emitted").get<int>();
                const int active =
                    Level(line).at("active").get<int>() - Level(*before).at("active").get<int>();
                // The removed berry must show as one fewer than the emissions explain. If emitted
                // goes from 10 to 11 and active stays at 4, then 0 <= 1 - 1 holds; had the tapped
                // berry stayed, active would be 5 and 1 <= 0 fails. Berries that fell meanwhile
                // only lower the left side, hence no equality.
                EXPECT_LE(active, emitted - 1) << pendingTap->dump();
                ++removed;
            }
            // One tap is judged by one state; without the reset, later states would be charged
            // with it as well.
            pendingTap = nullptr;
            before = line;
        }
    }
    EXPECT_GT(removed, 0);
    const std::vector<Json> states = run.LinesOf("state");
    EXPECT_EQ(Level(states.back()).at("phase"), "result");
    EXPECT_EQ(states.back().at("storage"), states.front().at("storage"));
}

TEST(LevelFlowE2ETest, ATapWithNoBerryInThatStatePrintsNoTargetAndGoesOn) {
    OrvantaRun run("notarget");
    run.StartAsReturningPlayer();
    // The tap comes first, with no wait for the countdown. The state line after it shows that the
    // script went on.
    const ProcessResult result = run.Run("tap-berry ROTTEN\nstate\n", LevelArgs());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    ASSERT_EQ(run.LinesOf("tap-berry").size(), 1u);
    EXPECT_EQ(run.LinesOf("tap-berry")[0].at("result"), "no-target");
    EXPECT_EQ(run.LinesOf("state").size(), 1u);
}

// Samples of the level after the countdown, a state line every quarter second.
std::string SampleScript(int samples) {
    std::string script = "wait 4.2\n";
    for (int i = 0; i < samples; ++i) {
        script += "wait 0.25\nstate\n";
    }
    return script;
}

struct TapCase {
    const char* name;
    // Pixels from the berry's drawn centre the finger lands, to the side away from the other berries.
    float offset;
    // A tap beside the berry meets no collider of its own: the touch tolerance picks it.
    bool besideTheCollider;
};

class LevelTapE2ETest : public ::testing::TestWithParam<TapCase> {};

// A berry the state calls reachable is picked by a tap where the state says it is drawn, and a tap just
// beside it still picks it. The null backend repeats a seed exactly, so a second run taps at a moment the
// first run described.
TEST_P(LevelTapE2ETest, AReachableBerryIsPickedByATapOnOrBesideItsDrawnCentre) {
    const TapCase& c = GetParam();
    OrvantaRun scout(std::string("scout-") + c.name);
    scout.StartAsReturningPlayer();
    ASSERT_EQ(scout.Run(SampleScript(60), LevelArgs()).exitCode, 0);
    const std::vector<Json> states = scout.LinesOf("state");
    // The first sample with a reachable berry that stands apart from the others (so the tap is its alone).
    std::optional<std::pair<std::size_t, Json>> chosen;
    for (std::size_t i = 0; i < states.size() && !chosen; ++i) {
        const Json& berries = Level(states[i]).at("berries");
        for (const Json& berry : berries) {
            bool apart = berry.at("reachable").get<bool>() && berry.at("x").get<double>() > 80.0 &&
                         berry.at("x").get<double>() < 460.0;
            for (const Json& other : berries) {
                const double dx = other.at("x").get<double>() - berry.at("x").get<double>();
                const double dy = other.at("y").get<double>() - berry.at("y").get<double>();
                apart = apart && (&other == &berry || dx * dx + dy * dy > 160.0 * 160.0);
            }
            if (apart) {
                chosen = {i, berry};
                break;
            }
        }
    }
    ASSERT_TRUE(chosen.has_value()) << "no reachable berry stood apart in the samples";
    const auto& [index, berry] = *chosen;
    const int activeBefore = Level(states[index]).at("active");
    // Away from the bush's middle, where the other berries are.
    const double side = berry.at("x").get<double>() < 270.0 ? -1.0 : 1.0;
    const double x = berry.at("x").get<double>() + side * c.offset;
    const double y = berry.at("y").get<double>();

    OrvantaRun player(std::string("player-") + c.name);
    player.StartAsReturningPlayer();
    // Script points are on the 1080x1920 reference screen, twice the 540x960 pixels.
    const std::string script = SampleScript(static_cast<int>(index) + 1) + "tap " + std::to_string(x * 2.0) +
                               " " + std::to_string(y * 2.0) + "\nstate\n";
    ASSERT_EQ(player.Run(script, LevelArgs()).exitCode, 0);
    const Json tap = player.LinesOf("tap").at(0);
    EXPECT_TRUE(tap.at("clicked").get<bool>()) << tap.dump();
    EXPECT_EQ(tap.at("handler").get<std::string>().rfind("Berry", 0), 0u) << tap.dump();
    EXPECT_EQ(tap.at("target").get<std::string>().rfind("Berry", 0) != 0, c.besideTheCollider) << tap.dump();
    EXPECT_EQ(Level(player.LinesOf("state").back()).at("active").get<int>(), activeBefore - 1) << tap.dump();
}

INSTANTIATE_TEST_SUITE_P(Taps, LevelTapE2ETest,
                         ::testing::Values(TapCase{"centre", 0.0f, false}, TapCase{"beside", 52.0f, true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(LevelFlowE2ETest, TheLevelPlaysItsOwnMusicLoop) {
    OrvantaRun run("music");
    run.StartAsReturningPlayer();
    const ProcessResult result = run.Run("wait 1\n", LevelArgs());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.err.find("PlayMusic LevelMusic"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("PlayMusic GardenMusic"), std::string::npos) << result.err;
}

// The name serves both as the test's suffix and as the run's folder name, and the message is a
// fragment looked for in stderr.
struct BadStart {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

// Readable parameter in test names and failure messages.
void PrintTo(const BadStart& c, std::ostream* os) {
    *os << c.name;
}

class LevelFlowBadStartTest : public ::testing::TestWithParam<BadStart> {};

TEST_P(LevelFlowBadStartTest, EndsWithExitCodeTwoAndSaysWhy) {
    OrvantaRun run(GetParam().name);
    run.StartAsReturningPlayer();
    const ProcessResult result = run.Run("state\n", GetParam().args);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
    // No state line means the game gave up before it carried out the script's first command.
    EXPECT_TRUE(run.LinesOf("state").empty());
}

INSTANTIATE_TEST_SUITE_P(Starts, LevelFlowBadStartTest,
                         ::testing::Values(BadStart{"UnknownBush", {"--start-level", "999"}, "999"},
                                           BadStart{"AbsentBush", {"--start-level", "1030"}, "1030"},
                                           BadStart{"NotANumber", {"--start-level", "BLUE0"}, "BLUE0"}),
                         [](const ::testing::TestParamInfo<BadStart>& param) {
                             // GoogleTest accepts only letters, digits and underscores in such a
                             // suffix and wants each to be unique, so new cases must keep to that.
                             return std::string(param.param.name);
                         });

// Screens of one level, kept in the build folder to be looked at: the countdown, the picking and the result.
TEST(LevelFlowE2ETest, ScreenshotsOfTheCountdownThePickingAndTheResult) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    OrvantaRun run("screens");
    run.StartAsReturningPlayer();
    const auto shot = [&](const char* name) { return (run.Dir() / name).string(); };
    const std::string script = "frames 40\nscreenshot " + shot("countdown.png") + "\nwait 9\nscreenshot " +
                               shot("picking.png") + "\ntap-object MenuButton\nframes 18\nscreenshot " +
                               shot("menu.png") + "\ntap-object ExitButton\nwait 1.5\nscreenshot " +
                               shot("result.png") + "\nstate\n";
    const ProcessResult result = run.Run(script, LevelArgs(), "offscreen");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<Json> states = run.LinesOf("state");
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(Level(states.back()).at("phase"), "result");

    for (const char* name : {"countdown.png", "picking.png", "menu.png", "result.png"}) {
        const auto texture = engine::Texture::FromFile(shot(name));
        ASSERT_NE(texture, nullptr) << name;
        EXPECT_GT(texture->Width(), 0);
    }
    // The result card (cream) covers the middle of the screen.
    const auto resultShot = engine::Texture::FromFile(shot("result.png"));
    const std::size_t centre =
        (static_cast<std::size_t>(resultShot->Height() / 2 + 60) * resultShot->Width() +
         resultShot->Width() / 2) *
        4;
    EXPECT_GT(resultShot->Pixels()[centre], 220);
    EXPECT_GT(resultShot->Pixels()[centre + 1], 200);
}

} // namespace
} // namespace ov::e2e
