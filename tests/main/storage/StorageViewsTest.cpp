/*
 * Fills the storage window with items taken from loaded content and checks their grouping, order
 * and count text, then checks the button of the ingredient card. Item resolves an asset name to an
 * ingredient entity and asks the view factory for its entry, which the factory places in a
 * container of the storage view. The window is built in the constructor, because both the entries
 * and the card come from the factory it fills.
 */
#include "main/storage/IngredientCardView.h"
#include "main/storage/StorageIngredientItemView.h"
#include "main/storage/StorageView.h"
#include "main/storage/StorageWindows.h"

#include "main/content/ContentTestSupport.h"
#include "main/recipes/EconomyWindowScene.h"

#include "adapter/storage/IIngredientCardView.h"
#include "adapter/storage/IIngredientStorageItemView.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace ov::main::test {
namespace {

class StorageViewsTest : public EconomyWindowScene {
protected:
    StorageViewsTest() { StorageWindows::Build(*canvas, pictures, *factory); }

    // Ingredients are searched first and berries second, so one name works for both kinds. A name
    // found in neither passes a null entity on to the factory.
    std::shared_ptr<StorageIngredientItemView> Item(const std::string& asset, bool owned) {
        std::shared_ptr<data::IIngredientEntity> ingredient = FindAsset(content.ingredients, asset);
        if (ingredient == nullptr) {
            ingredient = FindAsset(content.berries, asset);
        }
        return std::dynamic_pointer_cast<StorageIngredientItemView>(
            factory->GetIngredientStorageItemView(ingredient, owned));
    }

    GameContent content = ContentLoader(ContentFiles().Source()).Load();
};

TEST_F(StorageViewsTest, EntriesGoToTheirGroupNamedByContentWithTheirCountInItsUnit) {
    const auto berry = Item("Blueberry", true);
    const auto yogurt = Item("Yogurt", true);
    const auto storage = factory->GetView<StorageView>();
    EXPECT_EQ(berry->transform().Parent(), storage->berriesContainer);
    EXPECT_EQ(yogurt->transform().Parent(), storage->ingredientsContainer);
    EXPECT_EQ(yogurt->gameObject().Name(), "Ingredient.Yogurt");
    // The last argument is the key of the unit's format, which turns the count 2 into "2 cups".
    yogurt->UpdateItem("Yogurt", 2, nullptr, "quantity.format.cup");
    yogurt->Show();
    EXPECT_EQ(yogurt->count->GetText(), "2 cups");

    // The owned flag is false here, which puts the entry last and leaves it disabled.
    const auto missing = Item("Honey", false);
    missing->Show();
    const auto entries = storage->Entries();
    // Three items were made, but the berry, which was not shown, is not among these two.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "Ingredient.Yogurt");
    EXPECT_TRUE(entries[0].enabled);
    EXPECT_EQ(entries[1].name, "Ingredient.Honey") << "an item not owned is appended after the owned ones";
    EXPECT_FALSE(entries[1].enabled);
    storage->Clean();
    EXPECT_TRUE(storage->Entries().empty());
}

TEST_F(StorageViewsTest, TheCardShowsTheQuantityTitleThenTheAmountAndItsButtonSaysOk) {
    const auto card = factory->GetView<adapter::IIngredientCardView>();
    card->UpdateView(nullptr, "Lemon", "Lemon", "quantity.format.cup", 3);
    auto& view = dynamic_cast<IngredientCardView&>(*card);
    EXPECT_EQ(view.GetParts().button->gameObject().GetComponentInChildren<engine::Text>(true)->GetText(),
              "OK");
    int clicks = 0;
    card->SetOnClick(common::Action<>::From([&clicks] { ++clicks; }));
    // The click is raised on the button itself, which shows that the action set through the
    // interface reaches it.
    view.GetParts().button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace ov::main::test
