/*
 * Plays the starter bush through three levels until it must regrow, moves the clock on, and checks
 * the garden, the bush's card and the save at each stage. The script is run as a whole, and
 * StateAfter then fetches its state lines by number, so a state command added in the middle
 * renumbers the later ones. The expected values follow from the two regrowth constants, with room
 * for the time that passes while the game runs. Two smaller tests cover a tap on a missing bush
 * and the drawing of the card.
 */
#include "e2e/OrvantaRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace ov::e2e {
namespace {

// The starter blueberry bush: 36 berries, 12 a level, each regrowing in 20 s.
constexpr double LEVEL_REGROWTH_SECONDS = 12 * 20.0;
// An empty bush needs 720 s to fill up, less than the 900 s by which the script later shifts the
// clock.
constexpr double FULL_REGROWTH_SECONDS = 36 * 20.0;

// The reference points into the given state, so a temporary may be passed only if the result is
// used within the same statement. The value is null while a level runs.
const Json& Garden(const Json& state) {
    return state.at("garden");
}

// The script's state lines in order; none past the last.
std::optional<Json> StateAfter(const OrvantaRun& run, int index) {
    const std::vector<Json> states = run.LinesOf("state");
    if (index < 0 || static_cast<std::size_t>(index) >= states.size()) {
        return std::nullopt;
    }
    // Returned as a copy, since the vector ends with this function.
    return states[static_cast<std::size_t>(index)];
}

// A level left through the menu's exit: it ends at once and costs the same regrowth as a played one.
std::string ExitedLevel() {
    // The steps start and end in the garden and need a playable bush 0. They hold no state
    // command, so inserting them leaves the numbering of the state lines alone.
    return "tap-bush 0\nwait 0.3\ntap-object PlayButton\nwait 1.5\ntap-object MenuButton\nframes 12\n"
           "tap-object ExitButton\nwait 1.5\ntap-object ResultButton\nwait 1.5\n";
}

TEST(GardenFlowE2ETest, AGardenPlayedUntilItsCardCountsDownRegrowsOnTheClockAndIsSaved) {
    OrvantaRun run("garden");
    run.StartAsReturningPlayer();
    std::string script = "wait 1\nstate\n"                           // 0: the garden as it opens
                         "tap-bush 0\nwait 0.3\nstate\n"             // 1: the card offers play
                         "tap-object PlayButton\nwait 4.2\nstate\n"; // 2: the level runs
    // The taps stretch over 320 * 0.25 = 80 s, and the level has to reach its result within them,
    // because the next state line expects that phase.
    for (int i = 0; i < 320; ++i) {
        script += "tap-berry READY\nwait 0.25\n";
    }
    script += "state\n"                                    // 3: the result
              "tap-object ResultButton\nwait 1.5\nstate\n" // 4: back in the garden
              + ExitedLevel() + ExitedLevel() +            // levels two and three
              "tap-bush 0\nwait 0.3\nstate\n"              // 5: the card counts down
              "shift-clock 900\nwait 1.5\nstate\n";        // 6: regrown on the clock
    const ProcessResult result = run.Run(script, {"--seed", "5"});
    ASSERT_EQ(result.exitCode, 0) << result.err;

    const auto opened = StateAfter(run, 0);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->at("scene"), 1) << "the game opens into the garden";
    ASSERT_FALSE(Garden(*opened).is_null());
    ASSERT_EQ(Garden(*opened).at("bushes").size(), 1u);
    EXPECT_EQ(Garden(*opened).at("bushes")[0].at("reachable"), true);
    EXPECT_TRUE(Garden(*opened).at("card").is_null());
    EXPECT_EQ(opened->at("bushes")[0].at("position"), 0) << "the starter bush stands on the first slot";

    const auto card = StateAfter(run, 1);
    ASSERT_FALSE(Garden(*card).at("card").is_null());
    EXPECT_EQ(Garden(*card).at("card").at("entityID"), 0);
    EXPECT_EQ(Garden(*card).at("card").at("playable"), true);

    const auto level = StateAfter(run, 2);
    EXPECT_EQ(level->at("scene"), 2);
    EXPECT_TRUE(level->at("garden").is_null());
    const auto ended = StateAfter(run, 3);
    EXPECT_EQ(ended->at("level").at("phase"), "result");
    const int picked = ended->at("level").at("collected").get<int>();
    EXPECT_GT(picked, 0);

    const auto back = StateAfter(run, 4);
    EXPECT_EQ(back->at("scene"), 1);
    // One level used; the seconds spent on the result panel may have regrown a berry or two.
    const int left = back->at("bushes")[0].at("berriesLeft");
    // The time left until the bush is full again, which shrinks as the game runs.
    const double restoring = back->at("bushes")[0].at("restoringInSeconds");
    // Each started 20 s of regrowth stands for one missing berry. With 235 s left, ceil(11.75) =
    // 12 are missing and 24 remain; with 219 s, ceil(10.95) = 11 are missing and 25 remain.
    EXPECT_EQ(left, 36 - static_cast<int>(std::ceil(restoring / 20.0)));
    EXPECT_GE(left, 24);
    // At least 24 berries are left and a level takes 12, so the next one can start without
    // waiting.
    EXPECT_EQ(back->at("bushes")[0].at("secondsUntilPlayable"), 0.0);

    const auto counting = StateAfter(run, 5);
    ASSERT_FALSE(Garden(*counting).at("card").is_null());
    EXPECT_EQ(Garden(*counting).at("card").at("playable"), false);
    const std::string timer = Garden(*counting).at("card").at("timer");
    const double untilPlayable = counting->at("bushes")[0].at("secondsUntilPlayable");
    EXPECT_GT(untilPlayable, 0.0);
    // Three levels use 3 * 12 = 36 berries, which sets 720 s of regrowth. The bush is playable
    // again once 12 are back, that is with 480 s still to go, so the wait is at most 240 s; the
    // time spent since the first level makes it less.
    EXPECT_LT(untilPlayable, FULL_REGROWTH_SECONDS - 2 * LEVEL_REGROWTH_SECONDS);
    // The card shows its last tick's count, at most a second before the state line's.
    const auto text = [](int seconds) {
        // The text takes five characters and the terminating null, and the wait stays below 240 s,
        // so minutes never reach the wrap at 60.
        char formatted[8];
        std::snprintf(formatted, sizeof formatted, "%02d:%02d", seconds / 60 % 60, seconds % 60);
        return std::string(formatted);
    };
    // The fraction is cut off: 225.7 s gives 225, or 03:45. The card may still show the older and
    // therefore higher count, so 03:46 is accepted as well.
    const int seconds = static_cast<int>(untilPlayable);
    EXPECT_TRUE(timer == text(seconds) || timer == text(seconds + 1)) << timer << " for " << untilPlayable;
    EXPECT_LT(counting->at("bushes")[0].at("berriesLeft"), 12);

    const auto regrown = StateAfter(run, 6);
    EXPECT_EQ(Garden(*regrown).at("card").at("playable"), true) << "the shifted clock shows at the next tick";
    // The shift of 900 s exceeds the longest possible regrowth of 720 s, so the bush must be full,
    // not merely playable.
    EXPECT_EQ(regrown->at("bushes")[0].at("berriesLeft"), 36);
    // The stored value is a point in time, not a remaining duration: shifting the clock changes
    // what is derived from it, but not the value itself.
    EXPECT_EQ(regrown->at("bushes")[0].at("restoringTime"), counting->at("bushes")[0].at("restoringTime"))
        << "the open garden never moves the stored moment";

    // A restart finds the garden and the regrowth moment as saved.
    const Json save = run.DecodeSave();
    ASSERT_EQ(save.at("_bushesMetaData").size(), 1u);
    EXPECT_EQ(save.at("_bushesMetaData")[0].at("Position"), 0);
    EXPECT_EQ(save.at("_bushesMetaData")[0].at("RestoringTime"),
              regrown->at("bushes")[0].at("restoringTime"));
    // This second run works on the same data folder; its state lines replace the earlier ones, so
    // index 0 below is the reopened garden.
    const ProcessResult restarted = run.Run("wait 1\nstate\n", {"--seed", "5"});
    ASSERT_EQ(restarted.exitCode, 0) << restarted.err;
    const auto reopened = StateAfter(run, 0);
    EXPECT_EQ(reopened->at("scene"), 1);
    EXPECT_EQ(reopened->at("bushes")[0].at("restoringTime"),
              save.at("_bushesMetaData")[0].at("RestoringTime"));
    EXPECT_EQ(reopened->at("bushes")[0].at("position"), 0);
    EXPECT_EQ(Garden(*reopened).at("bushes").size(), 1u);
}

TEST(GardenFlowE2ETest, TappingABushThatIsNotThereSaysNoTarget) {
    OrvantaRun run("nobush");
    run.StartAsReturningPlayer();
    // A new profile has only bush 0, so 7 matches nothing. The miss is reported in the tap's own
    // output line and does not make the script fail.
    const ProcessResult result = run.Run("wait 1\ntap-bush 7\nstate\n", {});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto taps = run.LinesOf("tap-bush");
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].at("result"), "no-target");
    EXPECT_TRUE(Garden(run.LinesOf("state").at(0)).at("card").is_null());
}

TEST(GardenFlowE2ETest, ScreenshotsOfTheGardenAndItsCard) {
    OrvantaRun run("gardenshots");
    run.StartAsReturningPlayer();
    const auto garden = run.Dir() / "garden.png";
    const auto card = run.Dir() / "card.png";
    // The pictures are taken with the offscreen backend, one before the tap and one half a second
    // after it, when the card is up.
    const ProcessResult result =
        run.Run("wait 1\nscreenshot " + garden.string() + "\ntap-bush 0\nwait 0.5\n" + "screenshot " +
                    card.string() + "\n",
                {}, "offscreen");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(std::filesystem::exists(garden));
    EXPECT_TRUE(std::filesystem::exists(card));
    // File size stands in for comparing pixels: two identical pictures would be encoded to the
    // same length, so a difference means that the tap changed the image.
    EXPECT_NE(std::filesystem::file_size(garden), std::filesystem::file_size(card)) << "the card is drawn";
}

} // namespace
} // namespace ov::e2e
