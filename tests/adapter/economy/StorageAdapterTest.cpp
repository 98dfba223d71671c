/*
 * Checks the storage window: which ingredients it lists, when it rebuilds the list and what a tap
 * on an entry opens. The adapter marks its model dirty when the storage changes and rebuilds on
 * the next ShowView. The tests therefore change stock first, then show the window, then read the
 * fake views.
 */
#include "adapter/storage/StorageAdapter.h"

#include "adapter/fakes/FakeEconomy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ov::adapter {
namespace {

class StorageAdapterTest : public ::testing::Test {
protected:
    // All three ingredients are in the content tables but only sugar is in stock, so the list gets
    // one owned entry and two missing ones.
    StorageAdapterTest() {
        blueberry = economy.Ingredient(201, "blueberry");
        sugar = economy.Ingredient(2001, "sugar");
        lemon = economy.Ingredient(2002, "lemon");
        economy.Store(sugar, 3);
    }

    fakes::FakeEconomy economy;
    std::shared_ptr<fakes::FakeIngredientContent> blueberry;
    std::shared_ptr<fakes::FakeIngredientContent> sugar;
    std::shared_ptr<fakes::FakeIngredientContent> lemon;
};

TEST_F(StorageAdapterTest, ListsOwnedIngredientsWithTheirAmountsThenTheMissingOnesGreyed) {
    StorageAdapter adapter(economy.locator);
    adapter.ShowView();

    const auto& views = *economy.views;
    ASSERT_EQ(views.storage->items.size(), 3u);
    // Entries are looked up by title, so these checks do not depend on their position in the list.
    const auto owned = views.StorageItem(sugar->Title());
    ASSERT_NE(owned, nullptr);
    EXPECT_TRUE(owned->isActive);
    EXPECT_EQ(owned->count, 3);
    EXPECT_EQ(owned->icon, "sugar");
    EXPECT_EQ(owned->format, "quantity.format.cup");
    const auto missing = views.StorageItem(lemon->Title());
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->isActive);
    EXPECT_EQ(missing->count, 0);
    EXPECT_EQ(missing->icon, "lemon.grey");
    EXPECT_TRUE(views.storage->shown);
    EXPECT_EQ(economy.triggers->raised, (std::vector<std::string>{"ON_SHOW_FULLSCREEN", "ON_SHOW_STORAGE"}));
}

TEST_F(StorageAdapterTest, ReopeningWithoutAStorageChangeDoesNotRebuildAndAChangeShowsTheNewAmount) {
    StorageAdapter adapter(economy.locator);
    adapter.ShowView();
    adapter.ShowView();
    // Two shows but one clean: the second ShowView found the model unchanged and kept the items.
    EXPECT_EQ(economy.views->storage->cleanCount, 1);
    EXPECT_EQ(economy.views->storage->showCount, 2);

    economy.Store(sugar, 5);
    adapter.ShowView();
    EXPECT_EQ(economy.views->storage->cleanCount, 2);
    // The rebuild shows three items again without making new ones, so the total since the start
    // stays at 3. The amount is 3 + 5 = 8, as Store adds to the stock.
    EXPECT_EQ(economy.views->storageItemsCreated, 3) << "the deactivated items are reused";
    EXPECT_EQ(economy.views->StorageItem(sugar->Title())->count, 8);
}

TEST_F(StorageAdapterTest, AnOwnedEntryOpensItsCardAndAMissingOneWarnsNotReady) {
    StorageAdapter adapter(economy.locator);
    adapter.ShowView();

    economy.views->StorageItem(sugar->Title())->Click();
    const auto& card = *economy.views->ingredientCard;
    EXPECT_TRUE(card.shown);
    EXPECT_EQ(card.title, "ingredient.sugar.title");
    EXPECT_EQ(card.description, "ingredient.sugar.description");
    EXPECT_EQ(card.quantity, 3);
    // This goes through the factory's pointer because the reference above is const and clicking
    // changes the view.
    economy.views->ingredientCard->Click();
    EXPECT_FALSE(card.shown) << "the card's button closes it";

    economy.views->StorageItem(lemon->Title())->Click();
    EXPECT_EQ(economy.views->warning->messages, (std::vector<std::string>{"notready"}));
    EXPECT_TRUE(economy.views->warning->shown);
    economy.views->warning->Press();
    EXPECT_FALSE(economy.views->warning->shown);
}

TEST_F(StorageAdapterTest, AfterDestroyStorageChangesNoLongerMarkTheList) {
    StorageAdapter adapter(economy.locator);
    adapter.ShowView();
    adapter.Destroy();
    // While the adapter lives, this change would mark the model dirty. ShowView left it unmarked,
    // so a dirty flag now could only come from a listener that survived Destroy.
    economy.Store(lemon, 1);
    EXPECT_FALSE(adapter.Model()->IsDirty());
}

} // namespace
} // namespace ov::adapter
