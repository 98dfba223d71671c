#include "OrvantaRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ov::e2e {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::vector<std::string> ShownWindows(const Json& state) {
    std::vector<std::string> names;
    for (const Json& window : state.at("windows")) {
        names.push_back(window.at("name").get<std::string>());
    }
    return names;
}

// A returning player whose save was damaged (one mistyped field is enough) gets the earlier copy of the
// save back and is told so once; with the copy damaged too the game starts anew and says that.
TEST(DamagedSaveE2ETest, TheEarlierCopyLoadsOrTheNewGameIsToldAndEitherIsToldOnce) {
    struct Case {
        const char* what;
        bool copyDamaged;
        const char* logged;
    };
    for (const Case& c : {Case{"the copy loads", false, "replaced by its earlier copy"},
                          Case{"no copy can be read", true, "starting from the default profile"}}) {
        SCOPED_TRACE(c.what);
        OrvantaRun run(c.copyDamaged ? "damaged-both" : "damaged-save");
        run.StartAsReturningPlayer();
        // A run of the returning player saves it and its copy.
        ASSERT_EQ(run.Run("wait 0.5\n", {}).exitCode, 0);
        const Json saved = run.DecodeSave();
        ASSERT_TRUE(std::filesystem::exists(run.DataDir() / "orvanta_save_1.prev"));
        std::ofstream(run.DataDir() / "orvanta_save_1", std::ios::trunc) << "damaged";
        if (c.copyDamaged) {
            std::ofstream(run.DataDir() / "orvanta_save_1.prev", std::ios::trunc) << "damaged";
        }

        const std::string notice =
            c.copyDamaged ? "tap-object PrivacyConsent/OkButton\nwait 0.5\nstate\n" : "";
        const ProcessResult first =
            run.Run("wait 1.5\nstate\n" + notice + "tap-object Warning/ActionButton\nwait 0.5\nstate\n", {});
        ASSERT_EQ(first.exitCode, 0) << first.err;
        EXPECT_THAT(first.err, HasSubstr(c.logged));
        const std::vector<Json> states = run.LinesOf("state");
        ASSERT_EQ(states.size(), c.copyDamaged ? 3u : 2u);
        if (c.copyDamaged) {
            // The privacy notice of the new game comes first, the warning after it.
            EXPECT_EQ(ShownWindows(states[0]), std::vector<std::string>{"PrivacyConsent"});
            EXPECT_EQ(ShownWindows(states[1]), std::vector<std::string>{"Warning"});
            EXPECT_TRUE(states[1].at("tutorial").at("step").is_null())
                << "the tutorial waits for the warning";
            EXPECT_FALSE(states[2].at("tutorial").at("step").is_null()) << "and starts when it closes";
        } else {
            EXPECT_EQ(ShownWindows(states[0]), std::vector<std::string>{"Warning"});
            EXPECT_EQ(states[0].at("gold"), saved.at("_goldData"));
        }
        EXPECT_EQ(states.back().at("consent").at("privacyPolicy"), true);
        EXPECT_THAT(ShownWindows(states.back()), Not(::testing::Contains("Warning")));
        EXPECT_EQ(run.LinesOf("tap-object").back().at("clicked"), true);

        const ProcessResult second = run.Run("wait 1.5\nstate\n", {});
        ASSERT_EQ(second.exitCode, 0) << second.err;
        EXPECT_THAT(ShownWindows(run.LinesOf("state").at(0)), Not(::testing::Contains("Warning")));
        EXPECT_THAT(second.err, Not(HasSubstr("rejected")));
    }
}

} // namespace
} // namespace ov::e2e
