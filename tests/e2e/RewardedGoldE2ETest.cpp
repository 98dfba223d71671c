#include "OrvantaRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace ov::e2e {
namespace {

// Every load brings an ad at once and every ad shows: the test ad plays its five seconds to the end.
const std::vector<std::string> RELIABLE_ADS = {"--ads", "fill=1,latency=0.5,fail=0"};

std::string TopWindow(const Json& state) {
    return state.at("windows").empty() ? std::string()
                                       : state.at("windows").back().at("name").get<std::string>();
}

std::vector<Json> JsonLines(const std::filesystem::path& path) {
    std::vector<Json> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        lines.push_back(Json::parse(line));
    }
    return lines;
}

// A returning player visits the shop: one purchase, one refusal, then free gold for the test ad; the
// window locks, and after a restart the cool-down still runs.
TEST(RewardedGoldE2ETest, TheWatchedAdGivesTheGoldAndTheCoolDownOutlivesARestart) {
    OrvantaRun run("rewarded-gold");
    run.StartAsReturningPlayer();
    const ProcessResult first =
        run.Run("wait 2\ntap-object ShopButton\nwait 0.5\n"
                "tap-object Product.SugarPack\nwait 0.4\ntap-object BuyButton\nwait 1.6\n"
                "tap-object Product.TallBlueberryBushSeedling\nwait 0.4\n"
                "tap-object BuyButton\nwait 0.5\ntap-object Warning/ActionButton\n"
                "wait 0.5\ntap-object RewardedGold/CloseButton\nwait 0.5\n"
                "tap-object ProductCard/CloseButton\nwait 0.5\nstate\n"
                "tap-object RestoreGoldButton\nwait 0.5\nstate\n"
                "tap-object RewardedGold/ActionButton\nwait 7\n"
                "tap-object TestAd/CloseButton\nwait 1\nstate\n"
                "tap-object RestoreGoldButton\nwait 0.5\n"
                "tap-object RewardedGold/ActionButton\nwait 7\nstate\n",
                RELIABLE_ADS);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::vector<Json> states = run.LinesOf("state");
    ASSERT_EQ(states.size(), 4u);
    const int goldBefore = states[0].at("gold");
    EXPECT_EQ(states[0].at("rewardedGold").at("secondsLeft"), 0) << "a new cool-down never ran";
    EXPECT_EQ(TopWindow(states[1]), "RewardedGold");
    EXPECT_EQ(states[2].at("gold"), goldBefore + 50) << "the configured reward";
    const double left = states[2].at("rewardedGold").at("secondsLeft");
    EXPECT_GT(left, 290.0);
    EXPECT_LE(left, 300.0);
    EXPECT_EQ(TopWindow(states[3]), "RewardedGold") << "the locked button takes no tap";
    EXPECT_EQ(states[3].at("gold"), goldBefore + 50);
    EXPECT_TRUE(states[3].at("ads").at("showing").is_null());

    // The purchases of the visit, with their outcomes and titles, in the platform's file and the state.
    std::vector<std::pair<std::string, std::string>> purchases;
    for (const Json& line : JsonLines(run.DataDir() / "analytics.jsonl")) {
        ASSERT_EQ(line.at("name"), "purchase");
        ASSERT_EQ(line.at("parameters").size(), 1u);
        purchases.emplace_back(line.at("parameters")[0].at("name"), line.at("parameters")[0].at("value"));
        EXPECT_TRUE(line.contains("time"));
    }
    EXPECT_EQ(purchases, (std::vector<std::pair<std::string, std::string>>{
                             {"success", "Sugar"}, {"error-NOGOLD", "Tall blueberry bush"}}));
    EXPECT_EQ(states[3].at("analytics").at("available"), true);
    EXPECT_EQ(states[3].at("analytics").at("events").size(), 2u);

    const ProcessResult restarted =
        run.Run("wait 2\nstate\ntap-object ShopButton\nwait 0.5\ntap-object RestoreGoldButton\nwait 0.5\n"
                "tap-object RewardedGold/ActionButton\nwait 7\nstate\n",
                RELIABLE_ADS);
    ASSERT_EQ(restarted.exitCode, 0) << restarted.err;
    const std::vector<Json> later = run.LinesOf("state");
    ASSERT_EQ(later.size(), 2u);
    // A headless run's wall clock moves with its stepped game time, so the first run ended some seconds
    // ahead of the real clock the second one starts from.
    EXPECT_GT(later[0].at("rewardedGold").at("secondsLeft").get<double>(), 240.0)
        << "read back from the profile";
    EXPECT_EQ(later[1].at("gold"), goldBefore + 50) << "still locked after the restart";
    EXPECT_TRUE(later[1].at("analytics").at("events").empty()) << "the state lists this run's events";
    EXPECT_GT(run.DecodeSave().at("_rewardedGoldDelay").get<std::int64_t>(), 0);
}

// The ad is asked for, then the menu is tapped while the ad loads. A player's way to load the garden again
// then was the menu's language switch, which the loading window now covers; the second test reloads the
// garden through the script instead.
const char* const REQUEST_THEN_MENU = "wait 2\n"
                                      "tap-object ShopButton\n"
                                      "wait 0.5\n"
                                      "tap-object RestoreGoldButton\n"
                                      "wait 0.5\n"
                                      "tap-object RewardedGold/ActionButton\n"
                                      "wait 0.3\n"
                                      "tap-object MenuButton\n"
                                      "wait 0.3\n";
const std::vector<std::string> SLOW_ADS = {"--ads", "fill=1,latency=3,fail=0"};

TEST(RewardedGoldE2ETest, WhileTheAdLoadsTheMenuIsCoveredSoTheLanguageCannotBeSwitched) {
    OrvantaRun run("rewarded-gold-menu");
    run.StartAsReturningPlayer();
    const ProcessResult result = run.Run(std::string(REQUEST_THEN_MENU) + "tap-object LanguageButton\n"
                                                                          "wait 11\n"
                                                                          "tap-object TestAd/CloseButton\n"
                                                                          "wait 1\n"
                                                                          "state\n",
                                         SLOW_ADS);
    const std::vector<Json> menuTaps = run.LinesOf("tap-object");
    ASSERT_GE(menuTaps.size(), 4u) << result.out;
    EXPECT_EQ(menuTaps[3].at("name"), "MenuButton");
    EXPECT_FALSE(menuTaps[3].at("clicked")) << "the loading window takes the tap: " << menuTaps[3].dump();
    ASSERT_EQ(menuTaps.size(), 5u) << result.out;
    EXPECT_EQ(menuTaps[4].at("error"), "no active object named 'LanguageButton'") << "the menu stayed shut";
    EXPECT_EQ(result.exitCode, 1);
}

TEST(RewardedGoldE2ETest, AnAdWatchedToItsEndPaysThoughTheGardenWasLoadedAgainWhileItLoaded) {
    OrvantaRun run("rewarded-gold-reload");
    run.StartAsReturningPlayer();
    const ProcessResult result = run.Run(std::string(REQUEST_THEN_MENU) + "load-scene 1\n"
                                                                          "wait 11\n"
                                                                          "tap-object TestAd/CloseButton\n"
                                                                          "wait 1\n"
                                                                          "state\n",
                                         SLOW_ADS);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    const std::vector<Json> states = run.LinesOf("state");
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].at("gold"), 150 + 50) << "the returning player's 150 and the reward";
    const double left = states[0].at("rewardedGold").at("secondsLeft");
    EXPECT_GT(left, 280.0) << "the cool-down runs";
    EXPECT_LE(left, 300.0);
    const Json save = run.DecodeSave();
    EXPECT_EQ(save.at("_goldData"), 200);
    EXPECT_GT(save.at("_rewardedGoldDelay").get<std::int64_t>(), 0);
}

} // namespace
} // namespace ov::e2e
