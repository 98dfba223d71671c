#include "OrvantaRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ov::e2e {
namespace {

bool MenuOpen(const Json& state) {
    return state.at("menu").at("open").get<bool>();
}

// Back closes what is on top, one thing a press: the menu first when it is open, else the top window, and
// with nothing open it opens the menu; the about window, opened from the menu, takes the menu with it.
TEST(BackKeyE2ETest, BackClosesWhatIsOnTopOneAPressElseOpensTheMenu) {
    OrvantaRun run("back-key");
    run.StartAsReturningPlayer();
    const ProcessResult result = run.Run(
        "wait 2\nkey Back\nwait 0.3\nstate\nkey Back\nwait 0.3\nstate\n"
        "tap-object ShopButton\nwait 0.5\ntap-object MenuButton\nwait 0.3\nkey Back\nwait 0.3\nstate\n"
        "key Back\nwait 0.6\nstate\n"
        "tap-object RecipesButton\nwait 0.5\ntap-object Recipe.BlueberryLemonade\n"
        "wait 0.5\nstate\nkey Escape\nwait 0.6\nstate\nkey Back\nwait 0.6\nstate\n"
        "tap-object MenuButton\nwait 0.3\ntap-object AboutButton\nwait 1\nstate\n"
        "key Back\nwait 1\nstate\n",
        {});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<Json> states = run.LinesOf("state");
    ASSERT_EQ(states.size(), 9u) << result.out;
    EXPECT_TRUE(MenuOpen(states[0])) << "nothing open: Back opens the menu";
    EXPECT_FALSE(MenuOpen(states[1])) << "the open menu is on top: Back closes it";
    // The shop opened, then the menu over it; Back closes the menu first, the shop on the next press.
    EXPECT_FALSE(MenuOpen(states[2]));
    EXPECT_EQ(WindowNames(states[2]), std::vector<std::string>{"Shop"});
    EXPECT_TRUE(WindowNames(states[3]).empty()) << states[3].dump();
    EXPECT_FALSE(MenuOpen(states[3]));
    ASSERT_EQ(WindowNames(states[4]).size(), 2u) << states[4].dump();
    const std::string list = WindowNames(states[4]).front();
    EXPECT_EQ(WindowNames(states[5]), std::vector<std::string>{list}) << "Escape closes only the card on top";
    EXPECT_TRUE(WindowNames(states[6]).empty()) << states[6].dump();
    EXPECT_EQ(WindowNames(states[7]), std::vector<std::string>{"About"});
    EXPECT_TRUE(MenuOpen(states[7]));
    EXPECT_TRUE(WindowNames(states[8]).empty()) << states[8].dump();
    EXPECT_FALSE(MenuOpen(states[8])) << "closing the about window closes the menu it came from";
}

// Back never answers the privacy notice for the player, nor opens the menu over it, nor takes away what a
// tutorial step waits on.
TEST(BackKeyE2ETest, BackLeavesThePrivacyNoticeAndTheTutorialAsTheyAre) {
    OrvantaRun run("back-key-new-player");
    const ProcessResult result = run.Run("wait 2\nstate\nkey Back\nwait 0.5\nkey Back\nwait 0.5\nstate\n"
                                         "tap-object OkButton\nwait 1.5\nstate\nkey Back\nwait 0.5\nstate\n",
                                         {});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<Json> states = run.LinesOf("state");
    ASSERT_EQ(states.size(), 4u);
    ASSERT_FALSE(WindowNames(states[0]).empty()) << "a new player meets the privacy notice";
    EXPECT_EQ(WindowNames(states[1]), WindowNames(states[0]));
    EXPECT_FALSE(MenuOpen(states[1]));
    EXPECT_FALSE(states[1].at("consent").at("privacyPolicy").get<bool>());
    // Pip's first speech waits for a tap of its own.
    ASSERT_FALSE(states[2].at("tutorial").at("step").is_null()) << states[2].dump();
    EXPECT_EQ(states[3].at("tutorial").at("step"), states[2].at("tutorial").at("step"));
    EXPECT_FALSE(MenuOpen(states[3]));
}

// In the level Back opens the menu, which holds the level still, and a second press closes it again.
TEST(BackKeyE2ETest, InTheLevelBackOpensTheMenuAndClosesItAgain) {
    OrvantaRun run("back-key-level");
    run.StartAsReturningPlayer();
    const ProcessResult result =
        run.Run("wait 5\nkey Back\nframes 10\nstate\nkey Back\nframes 10\nstate\n", {"--start-level", "101"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<Json> states = run.LinesOf("state");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].at("scene"), 2);
    EXPECT_TRUE(MenuOpen(states[0]));
    EXPECT_FALSE(MenuOpen(states[1]));
}

} // namespace
} // namespace ov::e2e
