/*
 * Drives the game through its economy with one long script and checks the numbers printed by its
 * state lines against each other, the decoded save and a restarted game. The script is built first
 * and run in one go; its state commands are numbered in the order they are issued, and the checks
 * address the parsed lines by that number. Amounts carry over from step to step, so a changed
 * price, reward or starting stock shifts the later expectations too. A second test covers a
 * purchase the player cannot afford.
 */
#include "e2e/OrvantaRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ov::e2e {
namespace {

// Content identities: the blueberry, sugar, the first two recipes and the blueberry bush.
constexpr int BLUEBERRY = 201;
constexpr int SUGAR = 2010;
constexpr int BLUEBERRY_LEMONADE = 251;
constexpr int CHERRY_COMPOTE = 252;
constexpr int BLUEBERRY_BUSH = 101;

// Returns a pointer into the given state, so it is valid only while that state lives; nullptr
// means that no bush has this entityID.
const Json* BushOf(const Json& state, int entityID) {
    for (const Json& bush : state.at("bushes")) {
        if (bush.at("entityID") == entityID) {
            return &bush;
        }
    }
    return nullptr;
}

// A window that is not open yields an empty list, so a search for an entry then fails as an
// expectation instead of throwing.
std::vector<std::string> EntryNames(const Json& state, const std::string& window) {
    std::vector<std::string> names;
    for (const Json& open : state.at("windows")) {
        if (open.at("name") == window) {
            for (const Json& entry : open.at("entries")) {
                names.push_back(entry.at("name"));
            }
        }
    }
    return names;
}

// The whole loop from a new profile: cook the first recipe from the starting storage, buy sugar and a
// blueberry bush seedling, play the new bush's level, and find everything as it was after a restart.
TEST(EconomyLoopE2ETest, CookBuyPlantPlayAndRestart) {
    OrvantaRun run("economy");
    run.StartAsReturningPlayer();
    std::string script =
        "wait 1.5\nstate\n" // 0: a new profile
        "tap-object RecipesButton\nwait 0.4\n"
        "tap-object Recipe.BlueberryLemonade\nwait 0.4\nstate\n" // 1: the card
        "tap-object CookButton\nwait 0.5\nstate\n"               // 2: cooked
        "tap-object RecipeCard/CloseButton\nwait 0.4\n"
        "tap-object RecipeList/CloseButton\nwait 0.4\n"
        "tap-object ShopButton\nwait 0.4\nstate\n"                                        // 3: the shop
        "tap-object Product.SugarPack\nwait 0.4\ntap-object BuyButton\nwait 1.6\nstate\n" // 4
        "tap-object Product.BlueberryBushSeedling\nwait 0.4\ntap-object BuyButton\nwait 1.6\n"
        "tap-object Shop/CloseButton\nwait 0.5\nstate\n" // 5: planted
        "tap-bush 1\nwait 0.4\nstate\n"                  // 6: its card
        "tap-object PlayButton\nwait 4.2\n";
    // The loop gives the level 160 taps with 0.25 s after each, 40 s of waiting in all. The script
    // cannot react to the game, so the number is fixed in advance and must be enough to use up the
    // level's berries.
    for (int i = 0; i < 160; ++i) {
        script += "tap-berry READY\nwait 0.25\n";
    }
    // A rotten berry out of reach falls on its own.
    script += "wait 15\nstate\n"                            // 7: the result
              "tap-object ResultButton\nwait 1.5\nstate\n"; // 8: back in the garden
    const ProcessResult result = run.Run(script, {"--seed", "9"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<Json> states = run.LinesOf("state");
    // The checks below index states up to 8; a missing line must stop the test here, before any of
    // them reads past the end.
    ASSERT_EQ(states.size(), 9u) << result.out;

    const Json& fresh = states[0];
    EXPECT_EQ(fresh.at("gold"), 150);
    EXPECT_EQ(fresh.at("recipes"), Json::array({BLUEBERRY_LEMONADE}));
    EXPECT_EQ(fresh.at("bushes").size(), 1u);

    const auto listed = EntryNames(states[1], "RecipeList");
    EXPECT_NE(std::find(listed.begin(), listed.end(), "Recipe.BlueberryLemonade"), listed.end());
    EXPECT_EQ(states[1].at("windows").back().at("name"), "RecipeCard");

    const Json& cooked = states[2];
    // Cooking pays 40 gold: 150 + 40 = 190, the base of the later price checks.
    EXPECT_EQ(cooked.at("gold"), 190);
    EXPECT_EQ(cooked.at("recipes"), Json::array({BLUEBERRY_LEMONADE, CHERRY_COMPOTE}))
        << "the next recipe opens";
    // The first recipe uses up the starting blueberries. This zero matters later: it lets the
    // harvest be compared with the whole stored amount.
    EXPECT_EQ(StoredAmount(cooked.at("storage"), BLUEBERRY), 0);
    // Remembered instead of written as a number, since only the difference made by the purchase is
    // checked.
    const int sugarAfterCooking = StoredAmount(cooked.at("storage"), SUGAR);

    const auto products = EntryNames(states[3], "Shop");
    EXPECT_NE(std::find(products.begin(), products.end(), "Product.SugarPack"), products.end());
    EXPECT_NE(std::find(products.begin(), products.end(), "Product.BlueberryBushSeedling"), products.end());

    const Json& sugarBought = states[4];
    EXPECT_EQ(sugarBought.at("gold"), 190 - 12);
    // One pack adds 100 sugar to what cooking left over.
    EXPECT_EQ(StoredAmount(sugarBought.at("storage"), SUGAR), sugarAfterCooking + 100);

    const Json& planted = states[5];
    // The sugar costs 12 and the seedling 150, which leaves 190 - 12 - 150 = 28 gold. Without the
    // 40 earned by cooking the two purchases would not be affordable together.
    EXPECT_EQ(planted.at("gold"), 190 - 12 - 150);
    ASSERT_EQ(planted.at("bushes").size(), 2u);
    // The bought bush is expected under entityID 1, the same number the script passes to tap-bush.
    // The pointer refers into states, which stays unchanged to the end of the test, so it can
    // still be used after the restart.
    const Json* bought = BushOf(planted, 1);
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->at("bushID"), BLUEBERRY_BUSH);
    EXPECT_NE(bought->at("position"), planted.at("bushes")[0].at("position")) << "a free slot of its own";
    EXPECT_EQ(planted.at("garden").at("bushes").size(), 2u) << "it stands in the garden at once";

    EXPECT_EQ(states[6].at("garden").at("card").at("entityID"), 1);
    EXPECT_EQ(states[7].at("scene"), 2);
    const int picked = states[7].at("level").at("collected").get<int>();
    // Without this check a level in which nothing was picked would pass the storage comparison
    // below as 0 == 0.
    EXPECT_GT(picked, 0);
    const Json& harvested = states[8];
    EXPECT_EQ(harvested.at("scene"), 1);
    // Storage held no blueberries after cooking, so the amount must equal the level's count
    // exactly; a harvest credited twice or lost would show here.
    EXPECT_EQ(StoredAmount(harvested.at("storage"), BLUEBERRY), picked) << "the harvest is in the storage";
    // Only a decrease is asked for, because berries may regrow between the level and this state
    // line.
    EXPECT_LT(BushOf(harvested, 1)->at("berriesLeft").get<int>(),
              BushOf(planted, 1)->at("berriesLeft").get<int>());

    // The save and a restart agree with the last state line.
    const Json save = run.DecodeSave();
    EXPECT_EQ(save.at("_goldData"), harvested.at("gold"));
    EXPECT_EQ(save.at("_recipes"), harvested.at("recipes"));
    EXPECT_EQ(save.at("_bushesMetaData").size(), 2u);
    // Amounts are matched by ingredient ID, so the order of the saved entries does not matter.
    for (const Json& saved : save.at("_ingredientsData")) {
        EXPECT_EQ(saved.at("Count"), StoredAmount(harvested.at("storage"), saved.at("ID").get<int>()));
    }
    // The same OrvantaRun is used again, so the game starts on the data folder the first run left
    // behind.
    const ProcessResult restarted = run.Run("wait 1.5\nstate\n", {"--seed", "9"});
    ASSERT_EQ(restarted.exitCode, 0) << restarted.err;
    // LinesOf now gives the lines of the second run, so index 0 is its only state line, not the
    // new profile from above.
    const Json reopened = run.LinesOf("state").at(0);
    EXPECT_EQ(reopened.at("gold"), harvested.at("gold"));
    EXPECT_EQ(reopened.at("storage"), harvested.at("storage"));
    EXPECT_EQ(reopened.at("recipes"), harvested.at("recipes"));
    EXPECT_EQ(reopened.at("bushes").size(), 2u);
    // The slot is compared with the one taken at planting, which shows that neither the level nor
    // the restart moved the bush.
    EXPECT_EQ(BushOf(reopened, 1)->at("position"), bought->at("position"));
}

// A refusal: the tall blueberry seedling costs more than a new profile owns; the free-gold window, ready,
// is offered in its place and opens over the card, which stays open.
TEST(EconomyLoopE2ETest, ABushTooDearIsRefusedAndCostsNothing) {
    OrvantaRun run("refusal");
    run.StartAsReturningPlayer();
    // The first state line is taken after the refused purchase, the second after tapping the
    // button of the warning it raised.
    const ProcessResult result = run.Run("wait 1.5\ntap-object ShopButton\nwait 0.4\n"
                                         "tap-object Product.TallBlueberryBushSeedling\nwait 0.4\n"
                                         "tap-object BuyButton\nwait 0.5\nstate\n"
                                         "tap-object ActionButton\nwait 0.5\nstate\n",
                                         {});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<Json> states = run.LinesOf("state");
    ASSERT_EQ(states.size(), 2u);
    // Gold and bush count still have their starting values of 150 and 1, so the refusal neither
    // charged nor planted anything.
    EXPECT_EQ(states[0].at("gold"), 150);
    EXPECT_EQ(states[0].at("bushes").size(), 1u);
    EXPECT_EQ(states[0].at("windows").back().at("name"), "Warning");
    const Json& windows = states[1].at("windows");
    EXPECT_EQ(windows.back().at("name"), "RewardedGold") << "the warning's button offers free gold";
    // The card is searched for in the whole list, since the free-gold window is now the last entry
    // and the card lies somewhere below it.
    EXPECT_NE(std::find_if(windows.begin(), windows.end(),
                           [](const Json& window) { return window.at("name") == "ProductCard"; }),
              windows.end())
        << "the card stays open";
    EXPECT_NE(result.err.find("Analytics event: purchase error-NOGOLD=Tall blueberry bush"),
              std::string::npos);
}

} // namespace
} // namespace ov::e2e
