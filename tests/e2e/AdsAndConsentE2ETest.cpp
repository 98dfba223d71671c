#include "e2e/OrvantaRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace ov::e2e {
namespace {

// The starter blueberry bush regrows a berry in 20 s; its advertisement restores the whole bush of 36.
constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
constexpr std::int64_t BERRIES_RESTORED = 36;
constexpr std::int64_t SECONDS_PER_BERRY = 20;
constexpr std::int64_t AD_REGROWTH_TICKS = BERRIES_RESTORED * SECONDS_PER_BERRY * TICKS_PER_SECOND;
// A bush this far from full is short of a level's berries (12 of 36 take 240 s), so its card offers the ad.
constexpr std::int64_t SHORT_BUSH_SECONDS = 600;
constexpr const char* ADS_FOR_SURE = "fill=1,latency=0.1,fail=0";

std::int64_t UtcNowTicks() {
    constexpr std::int64_t UNIX_EPOCH_TICKS = 621355968000000000;
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return UNIX_EPOCH_TICKS + std::chrono::duration_cast<std::chrono::microseconds>(since).count() * 10;
}

// Rewrites the run's save through the save inspector.
void EncodeSave(const OrvantaRun& run, const Json& profile) {
    const auto file = run.Dir() / "edited.json";
    std::ofstream(file) << profile.dump();
    const ProcessResult encoded =
        RunProcess({(BinaryDir() / "app" / "orvanta-save" / "orvanta-save").string(), "encode", file.string(),
                    (run.DataDir() / "orvanta_save_1").string()},
                   run.Dir() / "encode-stderr.txt");
    ASSERT_EQ(encoded.exitCode, 0) << encoded.err;
}

// The tutorial is behind the player; the bush is SHORT_BUSH_SECONDS from full.
void ShortenTheBush(const OrvantaRun& run, const Json& tutorialSteps) {
    Json profile = run.DecodeSave();
    profile["_tutorialPassedSteps"] = tutorialSteps;
    profile["_bushesMetaData"][0]["RestoringTime"] = UtcNowTicks() + SHORT_BUSH_SECONDS * TICKS_PER_SECOND;
    EncodeSave(run, profile);
}

Json TutorialStepsOfTheContent() {
    std::ifstream file(std::string(ORVANTA_SOURCE_DIR) + "/assets/content/tutorial_steps.json");
    const Json content = Json::parse(file);
    Json ids = Json::array();
    for (const Json& step : content.at("steps")) {
        ids.push_back(step.at("_declaredId"));
    }
    return ids;
}

TEST(AdsAndConsentE2ETest,
     TheNoticeComesFirstThenTheAdAsksForConsentPlaysAndRegrowsTheBushOrFailsChangingNothing) {
    OrvantaRun run("ads-consent");

    // A new player: the privacy notice until it is closed, and the tutorial after it.
    ProcessResult result = run.Run("wait 1.5\nstate\ntap-object PrivacyConsent/OkButton\nwait 1\nstate\n",
                                   {"--ads", ADS_FOR_SURE});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    auto states = run.LinesOf("state");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(WindowNames(states[0]), std::vector<std::string>{"PrivacyConsent"});
    EXPECT_EQ(states[0].at("consent").at("privacyPolicy"), false);
    EXPECT_TRUE(states[0].at("tutorial").at("step").is_null()) << "the tutorial waits for the notice";
    EXPECT_EQ(states[1].at("consent").at("privacyPolicy"), true);
    EXPECT_FALSE(states[1].at("tutorial").at("step").is_null()) << "the tutorial starts after the notice";
    EXPECT_EQ(run.DecodeSave().at("_privacyPolicyConsent"), true);

    // The bush is short of berries: its advertisement asks for tracking consent first, then plays.
    ShortenTheBush(run, TutorialStepsOfTheContent());
    const std::int64_t before =
        run.DecodeSave().at("_bushesMetaData")[0].at("RestoringTime").get<std::int64_t>();
    result = run.Run("wait 1.5\ntap-bush 0\nwait 0.3\nstate\n" // 0: the card offers the ad
                     "tap-object AdButton\nwait 0.5\nstate\n"  // 1: the consent panel over the wait
                     "tap-object AdsConsent/DeclineButton\nwait 0.5\nstate\n" // 2: the test ad plays
                     "wait 6\nstate\n"                                        // 3: watched to the end
                     "tap-object TestAd/CloseButton\nwait 0.5\nstate\n",      // 4: back in the garden
                     {"--ads", ADS_FOR_SURE});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    states = run.LinesOf("state");
    ASSERT_EQ(states.size(), 5u);
    EXPECT_EQ(states[0].at("garden").at("card").at("playable"), false);
    EXPECT_EQ(WindowNames(states[1]), (std::vector<std::string>{"LoadingAd", "AdsConsent"}));
    EXPECT_EQ(states[1].at("ads").at("initialised"), false) << "no ad network before the consent";
    EXPECT_EQ(states[2].at("consent").at("adsTracking"), -1) << "declined tracking is stored as -1";
    EXPECT_EQ(states[2].at("ads").at("initialised"), true);
    EXPECT_EQ(states[2].at("ads").at("showing"), "REWARDED");
    EXPECT_NE(result.err.find("do not sell true"), std::string::npos)
        << "the network starts with do-not-sell";
    EXPECT_EQ(states[3].at("garden").at("card").at("playable"), true)
        << "the reward came with the countdown's end";
    EXPECT_TRUE(states[4].at("ads").at("showing").is_null());
    EXPECT_TRUE(WindowNames(states[4]).empty());
    const Json saved = run.DecodeSave();
    EXPECT_EQ(saved.at("_adsTrackingConsent"), -1);
    const std::int64_t after = saved.at("_bushesMetaData")[0].at("RestoringTime").get<std::int64_t>();
    EXPECT_EQ(before - after, AD_REGROWTH_TICKS) << "playable sooner by P x R";

    // No ad to be had: the loading window shows its error and the bush stays as it was.
    ShortenTheBush(run, TutorialStepsOfTheContent());
    const std::int64_t shortAgain =
        run.DecodeSave().at("_bushesMetaData")[0].at("RestoringTime").get<std::int64_t>();
    result = run.Run("wait 1.5\ntap-bush 0\nwait 0.3\ntap-object AdButton\nwait 2\nstate\n"
                     "tap-object LoadingAd/ActionButton\nwait 0.5\nstate\n",
                     {"--ads", "fill=0"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    states = run.LinesOf("state");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(WindowNames(states[0]), std::vector<std::string>{"LoadingAd"});
    EXPECT_GE(states[0].at("ads").at("REWARDED").at("retries"), 1);
    EXPECT_EQ(states[0].at("ads").at("REWARDED").at("ready"), false);
    const auto taps = run.LinesOf("tap-object");
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_EQ(taps[1].at("target"), "ActionButton") << "the error state shows the window's button";
    EXPECT_TRUE(WindowNames(states[1]).empty()) << "its button closes the window";
    EXPECT_EQ(states[1].at("garden").at("card").at("playable"), false);
    EXPECT_EQ(run.DecodeSave().at("_bushesMetaData")[0].at("RestoringTime").get<std::int64_t>(), shortAgain);
}

TEST(AdsAndConsentE2ETest, ABadAdsFlagIsRefusedBeforeAnyFrame) {
    OrvantaRun run("ads-flag");
    for (const char* bad : {"fill=2", "latency=-1", "fill=1,fill=0", "speed=3", ""}) {
        const ProcessResult result = run.Run("quit\n", {"--ads", bad});
        EXPECT_EQ(result.exitCode, 2) << bad;
        EXPECT_NE(result.err.find("--ads"), std::string::npos) << result.err;
    }
}

// A new player taps the privacy notice's button twice in quick succession: the second tap lands where Pip's
// first speech opens and must not carry it on unread. A tap once the fifth of a second is over does.
TEST(AdsAndConsentE2ETest, AQuickDoubleTapOnThePrivacyNoticeKeepsPipsFirstSpeechOnScreen) {
    struct Case {
        const char* secondTap;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"frames 3\ntap-object PrivacyConsent/OkButton\n", {0}},
        {"wait 0.1\ntap 540 1200\n", {0}},
        {"wait 0.3\ntap 540 1200\n", {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondTap);
        OrvantaRun run("privacy-double-tap");
        const ProcessResult result = run.Run(std::string("wait 2\ntap-object PrivacyConsent/OkButton\n") +
                                                 c.secondTap + "wait 1\nstate\n",
                                             {"--ads", ADS_FOR_SURE});
        ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
        const Json tutorial = run.LinesOf("state").at(0).at("tutorial");
        EXPECT_EQ(tutorial.at("shown"), Json(c.shown)) << tutorial.dump();
    }
}

} // namespace
} // namespace ov::e2e
