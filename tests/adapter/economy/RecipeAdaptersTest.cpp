/*
 * Checks the recipe list and its shared card against faked views: which entries are unlocked, what
 * is in stock, and what cooking does to gold, ingredients and unlocks. The fixture sets up two
 * chained recipes, and each test stores ingredients, builds a RecipeListAdapter, taps an entry and
 * presses the card's cook button. Results are read from the recording views, the storage and the
 * recipe service. Cooking earns the recipe's price, so gold rises from the starting 150.
 */
#include "adapter/recipe/RecipeListAdapter.h"

#include "adapter/fakes/FakeEconomy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ov::adapter {
namespace {

// Lemonade (price 40) needs 2 sugar and 1 lemon and unlocks pie (price 90), which needs 3 lemons.
class RecipeAdaptersTest : public ::testing::Test {
protected:
    // Lemonade's needs are added sugar first, and the tests rely on that order when they read
    // inStock and the card's second line. Handing over lemonade's ID alone leaves pie locked at
    // the start.
    RecipeAdaptersTest() {
        sugar = economy.Ingredient(2001, "sugar");
        lemon = economy.Ingredient(2002, "lemon");
        lemonade->Needs(sugar, 2);
        lemonade->Needs(lemon, 1);
        pie->Needs(lemon, 3);
        lemonade->next = pie;
        economy.recipeService->UpdateRecipes({lemonade->EntityID()});
        economy.SetGold(150);
    }

    // Null for a recipe that has no entry yet, so a list adapter must be built before the result
    // is used.
    std::shared_ptr<fakes::FakeRecipeListItemView> Entry(const std::shared_ptr<data::IRecipeEntity>& recipe) {
        return economy.recipeViews->Entry(recipe->EntityID());
    }

    // Counts instead of comparing the whole trigger list, so a test can ignore other triggers
    // raised on the way.
    std::size_t Raised(const std::string& trigger) const {
        const auto& raised = economy.triggers->raised;
        return static_cast<std::size_t>(std::count(raised.begin(), raised.end(), trigger));
    }

    fakes::FakeEconomy economy;
    std::shared_ptr<fakes::FakeIngredientContent> sugar;
    std::shared_ptr<fakes::FakeIngredientContent> lemon;
    std::shared_ptr<fakes::FakeRecipeContent> lemonade = std::make_shared<fakes::FakeRecipeContent>(1, 40);
    std::shared_ptr<fakes::FakeRecipeContent> pie = std::make_shared<fakes::FakeRecipeContent>(2, 90);
};

TEST_F(RecipeAdaptersTest, EntriesShowTheirUnlockStateAndWhichIngredientsAreInStock) {
    economy.Store(sugar, 2);
    RecipeListAdapter list({lemonade, pie}, economy.locator);

    EXPECT_EQ(list.Model()->ItemsCount(), 2);
    EXPECT_EQ(Entry(lemonade)->parent, economy.views->recipeList);
    EXPECT_EQ(Entry(lemonade)->title, "recipe.1.title");
    EXPECT_EQ(Entry(lemonade)->price, 40);
    // The view appends each state it is given, so a single element also proves the state was
    // written once.
    EXPECT_EQ(Entry(lemonade)->unlockStates, (std::vector<bool>{true}));
    EXPECT_EQ(Entry(pie)->unlockStates, (std::vector<bool>{false}));
    // Sugar is exactly covered, 2 of 2, and counts as in stock; lemon is at 0 of 1.
    EXPECT_EQ(Entry(lemonade)->inStock, (std::vector<bool>{true, false}));
}

// The warning names the recipe that unlocks the locked one.
TEST_F(RecipeAdaptersTest, ALockedRecipeWarnsWithWhatUnlocksItAndNeverOpensTheCard) {
    RecipeListAdapter list({lemonade, pie}, economy.locator);
    Entry(pie)->Click();
    EXPECT_EQ(economy.views->warning->messages, (std::vector<std::string>{"recipe.lockedby"}));
    EXPECT_EQ(economy.views->warning->arguments, (std::vector<std::string>{"recipe.1.title"}));
    // A tap on a locked recipe must not even create the card's presenter, not merely leave its
    // view hidden.
    EXPECT_EQ(list.RecipeCard(), nullptr);
    EXPECT_FALSE(economy.views->recipeCard->shown);
}

TEST_F(RecipeAdaptersTest, ACardThatCannotCookShowsTheShortLineAndTakesNoTap) {
    // Sugar alone is stored, so the missing lemon is what makes the card unavailable.
    economy.Store(sugar, 2);
    RecipeListAdapter list({lemonade, pie}, economy.locator);
    Entry(lemonade)->Click();

    const auto& card = *economy.views->recipeCard;
    EXPECT_TRUE(card.shown);
    EXPECT_FALSE(card.isAvailable);
    EXPECT_FALSE(card.OnClick()) << "no listener when the recipe cannot be cooked";
    EXPECT_EQ(card.price, 40);
    const auto lines = card.ShownLines();
    // Stops the test here if a line is missing, because lines[1] below would read past the end.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]->title, "ingredient.lemon.title");
    EXPECT_EQ(lines[1]->amount, 1);
    EXPECT_EQ(lines[1]->storageAmount, 0);
    // The card still opens as a window, but the trigger for a cookable recipe is held back.
    EXPECT_EQ(Raised("ON_SHOW_RECIPE"), 0u);
    EXPECT_EQ(Raised("ON_SHOW_FULLSCREEN"), 1u);
}

TEST_F(RecipeAdaptersTest, CookingTwiceWorksOnlyWhileTheStorageHoldsEnough) {
    economy.Store(sugar, 5);
    economy.Store(lemon, 1);
    RecipeListAdapter list({lemonade, pie}, economy.locator);
    Entry(lemonade)->Click();
    auto& card = *economy.views->recipeCard;
    ASSERT_TRUE(card.isAvailable);
    EXPECT_EQ(Raised("ON_SHOW_RECIPE"), 1u);

    card.PressCook();
    // 150 + 40 = 190 gold and 5 - 2 = 3 sugar. The last lemon is used up, and its entry must leave
    // the storage instead of staying with amount 0.
    EXPECT_EQ(economy.Gold(), 190);
    EXPECT_EQ(economy.Stored(sugar), 3);
    EXPECT_FALSE(economy.storage->Ingredients().Contains(lemon));
    EXPECT_EQ(card.animations, 1);
    EXPECT_EQ(card.sounds, 1);
    EXPECT_EQ(Raised("ON_COOK_RECIPE"), 1u);
    EXPECT_FALSE(card.isAvailable) << "the card updates without being reopened";
    EXPECT_EQ(card.ShownLines()[1]->storageAmount, 0);

    // Three sugar would do, but there is no lemon, so the second press must change nothing.
    card.PressCook();
    EXPECT_EQ(economy.Gold(), 190);
    EXPECT_EQ(economy.Stored(sugar), 3);

    // Brings the stock to 4 sugar and 2 lemons, exactly two cookings.
    economy.Store(sugar, 1);
    economy.Store(lemon, 2);
    Entry(lemonade)->Click();
    ASSERT_TRUE(card.isAvailable);
    card.PressCook();
    EXPECT_TRUE(card.isAvailable) << "enough is left for a second time";
    card.PressCook();
    // The third press finds nothing left: gold ends at 190 + 40 + 40 = 270, not 310.
    card.PressCook();
    EXPECT_EQ(economy.Gold(), 270);
    EXPECT_EQ(economy.Stored(sugar), 0);
    EXPECT_EQ(economy.Stored(lemon), 0);
}

TEST_F(RecipeAdaptersTest, CookingUnlocksTheNextRecipeAndItsEntryChangesAtOnce) {
    economy.Store(sugar, 2);
    // Lemonade takes one of the four lemons and leaves exactly the three that pie needs.
    economy.Store(lemon, 4);
    RecipeListAdapter list({lemonade, pie}, economy.locator);
    Entry(lemonade)->Click();
    economy.views->recipeCard->PressCook();

    EXPECT_EQ(economy.recipeService->GetUnlockedRecipes(), (std::vector<int>{1, 2}));
    // Both states are kept in order: locked when the list was built, unlocked by the cooking.
    EXPECT_EQ(Entry(pie)->unlockStates, (std::vector<bool>{false, true}));
    EXPECT_EQ(Entry(lemonade)->inStock, (std::vector<bool>{false, true})) << "the entry re-reads its stock";

    Entry(pie)->Click();
    EXPECT_EQ(economy.views->recipeCard->title, "recipe.2.title") << "the one card is re-targeted";
    ASSERT_TRUE(economy.views->recipeCard->isAvailable);
    economy.views->recipeCard->PressCook();
    // The starting gold plus the price of each recipe, cooked once each: 280.
    EXPECT_EQ(economy.Gold(), 150 + 40 + 90);
    EXPECT_EQ(economy.recipeService->GetUnlockedRecipes(), (std::vector<int>{1, 2})) << "pie unlocks nothing";
}

// The profile saves on every storage announcement and every context change (an unlocked recipe): each
// save of a cooking must see the gold, the ingredients and the next recipe together.
TEST_F(RecipeAdaptersTest, EverySaveOfACookingHoldsItsGoldIngredientsAndUnlockTogether) {
    // Stock for exactly one lemonade, so both ingredients must read 0 in every recorded moment.
    economy.Store(sugar, 2);
    economy.Store(lemon, 1);
    RecipeListAdapter list({lemonade, pie}, economy.locator);
    Entry(lemonade)->Click();
    std::vector<std::vector<int>> saved;
    const auto record = common::Action<>::From([&] {
        saved.push_back({economy.Gold(), economy.Stored(sugar), economy.Stored(lemon),
                         static_cast<int>(economy.recipeService->GetUnlockedRecipes().size())});
    });
    // Subscribed after the stock is filled and the card is open, so that just the cooking is
    // recorded.
    economy.storageService->OnUpdateStorage().Add(record);
    economy.appContext->OnChanged().Add(record);

    economy.views->recipeCard->PressCook();
    ASSERT_FALSE(saved.empty());
    for (const auto& moment : saved) {
        // Gold 150 + 40, no sugar, no lemon, two unlocked recipes. Any half-finished state, such
        // as 190 gold with one unlocked recipe, fails here.
        EXPECT_EQ(moment, (std::vector<int>{190, 0, 0, 2}));
    }
}

TEST_F(RecipeAdaptersTest, DestroyedEntriesNoLongerFollowTheRecipeService) {
    RecipeListAdapter list({lemonade, pie}, economy.locator);
    list.Destroy();
    economy.recipeService->UnlockRecipe(pie);
    // The fake factory still holds the view after Destroy, so it can be inspected: it has the
    // initial locked state and no second one.
    EXPECT_EQ(Entry(pie)->unlockStates, (std::vector<bool>{false}));
}

} // namespace
} // namespace ov::adapter
