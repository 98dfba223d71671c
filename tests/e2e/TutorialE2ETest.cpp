/*
 * Plays the tutorial through scripted taps and compares what the game reports in its "state" lines
 * with the steps expected at those moments. The script and the checks are tied by position: the
 * n-th "state" command gives the entry with index n, so both must change together. A run on the
 * same data folder then reads the save left by the one before, which shows that steps met once do
 * not come back, even after a kill.
 */
#include "e2e/OrvantaRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace ov::e2e {
namespace {

// Every step of the shipped tutorial: the garden's, then the level's.
const std::set<int> ALL_STEPS = {0,   1,   -1,  20,  -20, -21, -22, -23, -24, -25,
                                 -26, -27, -28, -29, 10,  11,  12,  -10, -11, -12};

// The script has no loop of its own, so repeated taps are written out: two lines repeated 14 times
// give 28 script lines. Zero times gives an empty string.
std::string Repeat(const std::string& lines, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += lines;
    }
    return repeated;
}

// The new player's road through the tutorial, by real taps: each "state" marks a moment the test checks.
std::string WalkScript() {
    // The number beside each "state" is its index in the test's list; a "state" added or removed
    // here shifts the later indexes and breaks the count of 17. Neighbouring literals join before
    // the plus signs apply, and the strings from Repeat are added between the joined pieces. State
    // 6 has no wait of its own because the last repeated line already waits half a second.
    return "wait 2\ntap-object PrivacyConsent/OkButton\nwait 1\nstate\n"  // 0: Pip says hello
           "tap-object TutorialSpeech\nwait 0.5\nstate\n"                 // 1: the bush speech
           "tap-object TutorialSpeech\nwait 1\nstate\n"                   // 2: the hand on the bush
           "tap-bush 0\nwait 0.5\ntap-object PlayButton\nwait 3\nstate\n" // 3: the level's first speech
           "tap-object TutorialSpeech\nwait 0.5\ntap-object TutorialSpeech\nwait 0.5\n"
           "tap-object TutorialSpeech\nwait 0.5\nstate\n"    // 4: the countdown runs
           "wait 4.5\ntap-berry FLOWER\nwait 0.3\nstate\n" + // 5: the flower message
           Repeat("tap-berry READY\nwait 0.5\n", 14) +
           Repeat("tap-berry ROTTEN\nwait 0.5\n", 20) +
           "state\n" // 6: every level step shown
           "tap-object MenuButton\nframes 18\ntap-object ExitButton\nwait 2\n"
           "tap-object ResultButton\nwait 3\nstate\n"   // 7: the harvest speech
           "tap-object TutorialSpeech\nwait 1\nstate\n" // 8: the storage button cut out
           "tap-bush 0\nwait 0.5\nstate\n"              // 9: the dim layer held it back
           "tap-object StorageButton\nwait 1\nstate\n"  // 10: in the storage
           "tap-object TutorialSpeech\nwait 0.5\ntap-object Storage/CloseButton\nwait 1\n"
           "tap-object TutorialSpeech\nwait 1\nstate\n" // 11: the recipes button cut out
           "tap-object RecipesButton\nwait 1\ntap-object TutorialSpeech\nwait 0.5\n"
           "tap-object Recipe.BlueberryLemonade\nwait 1\nstate\n" // 12: the hand on the cook button
           "tap-object CookButton\nwait 1\nstate\n"               // 13: cooked
           "tap-object TutorialSpeech\nwait 0.5\ntap-object RecipeCard/CloseButton\nwait 0.5\n"
           "tap-object RecipeList/CloseButton\nwait 1\ntap-object TutorialSpeech\nwait 1\nstate\n" // 14: shop
           "tap-object ShopButton\nwait 1\nstate\n"      // 15: in the shop
           "tap-object TutorialSpeech\nwait 1\nstate\n"; // 16: done
}

// Returns a reference into the caller's vector, so that vector must outlive it. A missing index or
// key throws, which fails the test with no invalid read.
const Json& Tutorial(const std::vector<Json>& states, std::size_t index) {
    return states.at(index).at("tutorial");
}

// A failed ASSERT leaves only this helper, and the calling test goes on to its next check. The
// null check comes first because the lookups below need a step object. Passing nullptr as target
// means the step must report a JSON null.
void ExpectStep(const Json& tutorial, int id, const char* kind, const Json& target, bool blocking) {
    ASSERT_FALSE(tutorial.at("step").is_null()) << tutorial.dump();
    EXPECT_EQ(tutorial.at("step").at("id"), id) << tutorial.dump();
    EXPECT_EQ(tutorial.at("step").at("kind"), kind) << tutorial.dump();
    EXPECT_EQ(tutorial.at("step").at("target"), target) << tutorial.dump();
    EXPECT_EQ(tutorial.at("blocking"), blocking) << tutorial.dump();
}

TEST(TutorialE2ETest, ANewPlayerWalksTheWholeTutorialAndASecondRunShowsNone) {
    OrvantaRun run("tutorial");
    const ProcessResult walked = run.Run(WalkScript(), {"--seed", "2"});
    ASSERT_EQ(walked.exitCode, 0) << walked.err;
    const std::vector<Json> states = run.LinesOf("state");
    // The checks below index up to 16, partly with unchecked brackets, so a wrong count has to
    // stop the test here.
    ASSERT_EQ(states.size(), 17u);

    EXPECT_EQ(Tutorial(states, 0).at("passed"), false);
    ExpectStep(Tutorial(states, 0), 0, "speech", nullptr, false);
    ExpectStep(Tutorial(states, 1), 1, "speech", nullptr, false);
    ExpectStep(Tutorial(states, 2), -1, "hand", "GardenBush", false);
    EXPECT_EQ(states[3].at("scene"), 2);
    ExpectStep(Tutorial(states, 3), 10, "speech", nullptr, false);
    EXPECT_EQ(states[3].at("level").at("phase"), "loading") << "the level waits for its tutorial";
    // Three speeches were tapped away between states 3 and 4; with no step left the phase moves
    // from loading to countdown.
    EXPECT_TRUE(Tutorial(states, 4).at("step").is_null());
    EXPECT_EQ(states[4].at("level").at("phase"), "countdown");
    ExpectStep(Tutorial(states, 5), -10, "message", nullptr, false);
    const Json levelShown = Tutorial(states, 6).at("shown");
    // Only membership is tested, so the order of the list and other ids in it do not matter here.
    for (const int id : {10, 11, 12, -10, -11, -12}) {
        EXPECT_NE(std::find(levelShown.begin(), levelShown.end(), id), levelShown.end()) << id;
    }
    EXPECT_EQ(states[7].at("scene"), 1);
    ExpectStep(Tutorial(states, 7), 20, "speech", nullptr, false);
    ExpectStep(Tutorial(states, 8), -20, "cutout", "StorageButton", true);
    // State 8 reported a blocking cutout, and the script then tapped the bush. A null card shows
    // that the tap opened nothing, and the next check that it did not advance the step either.
    EXPECT_TRUE(states[9].at("garden").at("card").is_null()) << "the bush lies under the dim layer";
    ExpectStep(Tutorial(states, 9), -20, "cutout", "StorageButton", true);
    ExpectStep(Tutorial(states, 10), -21, "speech", nullptr, false);
    ExpectStep(Tutorial(states, 11), -23, "cutout", "RecipesButton", true);
    ExpectStep(Tutorial(states, 12), -25, "recipeHint", "RecipeCardCook", false);
    ExpectStep(Tutorial(states, 13), -26, "speech", nullptr, false);
    ExpectStep(Tutorial(states, 14), -28, "cutout", "ShopButton", true);
    ExpectStep(Tutorial(states, 15), -29, "speech", nullptr, false);

    // Steps -22, -24 and -27 pass between two "state" commands and have no check of their own; the
    // comparison with the full set below covers them.
    const Json& done = Tutorial(states, 16);
    EXPECT_EQ(done.at("passed"), true);
    EXPECT_TRUE(done.at("step").is_null());
    EXPECT_EQ(std::set<int>(done.at("shown").begin(), done.at("shown").end()), ALL_STEPS);
    const Json saved = run.DecodeSave().at("_tutorialPassedSteps");
    EXPECT_EQ(std::set<int>(saved.begin(), saved.end()), ALL_STEPS);
    // The set comparison above hides duplicates, so the raw array is counted as well: 20 entries
    // for 20 different ids.
    EXPECT_EQ(saved.size(), ALL_STEPS.size()) << "each step written once";

    // The next run of the same profile meets no step, in the garden or the level.
    const ProcessResult again = run.Run(
        "wait 2\nstate\ntap-object StorageButton\nwait 1\nstate\ntap-object Storage/CloseButton\nwait 0.5\n"
        "tap-bush 0\nwait 0.5\ntap-object PlayButton\nwait 3\nstate\n",
        {"--seed", "2"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    const std::vector<Json> later = run.LinesOf("state");
    ASSERT_EQ(later.size(), 3u);
    for (const Json& state : later) {
        // The whole object is compared, so an extra field fails too. The empty list, next to a
        // save holding 20 ids, shows that "shown" covers the current run only.
        EXPECT_EQ(state.at("tutorial"),
                  (Json{{"passed", true}, {"shown", Json::array()}, {"step", nullptr}, {"blocking", false}}));
    }
    // After the same three seconds the first run was still loading behind its speech; here no
    // speech holds the level back.
    EXPECT_EQ(later[2].at("level").at("phase"), "countdown");
}

TEST(TutorialE2ETest, ARunKilledWhileAStepIsOnScreenSkipsThatStepNextTime) {
    OrvantaRun run("tutorial-killed");
    // The privacy notice closed, the game runs until it is killed, with Pip's first speech on screen.
    const std::string game = (BinaryDir() / "app" / "orvanta" / "orvanta").string();
    const auto script = run.Dir() / "killed.script";
    // The temporary stream closes at the end of this statement, so the script is completely on
    // disk before the game starts.
    std::ofstream(script) << "wait 2\ntap-object PrivacyConsent/OkButton\nwait 3600\n";
    // SIGKILL cannot be caught, so no code at exit can write the save; what it holds was written
    // while the game ran. The exit code is not looked at because the kill is intended.
    RunProcess({"timeout", "-s", "KILL", "5", game, "--backend", "null", "--data-dir", run.DataDir().string(),
                "--script", script.string()},
               run.Dir() / "killed-stderr.txt");
    // The speech was never tapped away, yet its id is saved: a step counts as passed once it is
    // shown, not once it is closed.
    EXPECT_EQ(run.DecodeSave().at("_tutorialPassedSteps"), Json::array({0}));

    const ProcessResult next = run.Run("wait 2\nstate\n", {});
    ASSERT_EQ(next.exitCode, 0) << next.err;
    const Json tutorial = run.LinesOf("state").at(0).at("tutorial");
    EXPECT_EQ(tutorial.at("shown"), Json::array({1}));
    ExpectStep(tutorial, 1, "speech", nullptr, false);
}

} // namespace
} // namespace ov::e2e
