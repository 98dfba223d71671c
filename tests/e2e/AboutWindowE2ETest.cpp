#include "OrvantaRun.h"

#include <gtest/gtest.h>

#include <string>

namespace ov::e2e {
namespace {

// The menu's about button opens the about window over the garden; a tap on the privacy link in its texts
// asks the platform to open that address, and the close badge closes it.
TEST(AboutWindowE2ETest, TheMenuOpensTheAboutWindowWhoseLinksOpen) {
    OrvantaRun run("about");
    run.StartAsReturningPlayer();
    const ProcessResult result =
        run.Run("wait 2\ntap-object MenuButton\nwait 0.3\ntap-object AboutButton\nwait 1\nstate\n"
                "tap-object Link.https://orvanta.example/privacy\nwait 0.3\n"
                "tap-object About/CloseButton\nwait 1\nstate\n",
                {}, "offscreen");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<Json> states = run.LinesOf("state");
    ASSERT_EQ(states.size(), 2u);
    ASSERT_FALSE(states[0].at("windows").empty());
    EXPECT_EQ(states[0].at("windows").back().at("name"), "About");
    for (const Json& window : states[1].at("windows")) {
        EXPECT_NE(window.at("name"), "About");
    }
    EXPECT_NE(result.err.find("Opening the link https://orvanta.example/privacy"), std::string::npos)
        << result.err;
}

} // namespace
} // namespace ov::e2e
