/*
 * Checks how the storage service adds ingredients and takes them away when a recipe is cooked.
 * Additions are passed as an ingredient amount and removals as a recipe, through overloads of the
 * same update call. The rule behind the cases is that an entry which would reach zero or less is
 * removed, so an entry that stays holds a positive amount.
 */
#include "businesslogic/service/StorageService.h"

#include "ServiceFakes.h"

#include <gtest/gtest.h>

#include <memory>

namespace ov::businesslogic {
namespace {

using test::FakeIngredient;
using test::FakeIngredientData;
using test::FakeRecipe;

// Removals happen by cooking: a recipe of price 0 that needs `remove` of the ingredient.
struct RemovalCase {
    const char* name;
    int stored; // 0: no entry
    int remove;
    bool entryLeft;
    // Goes with entryLeft: the service reports 0 for an ingredient without an entry.
    int amountLeft;
};

class StorageRemovalTest : public ::testing::TestWithParam<RemovalCase> {
protected:
    test::AppFixture app;
    StorageService service{app.metaContext, app.locator};
    std::shared_ptr<data::IIngredientEntity> sugar = std::make_shared<FakeIngredient>(1);
    std::shared_ptr<data::IIngredientEntity> lemon = std::make_shared<FakeIngredient>(2);
};

// TEST_F on a parameterised fixture runs once and without a parameter, so GetParam must not be
// called in this body.
TEST_F(StorageRemovalTest, AddingThreeTwiceGivesSix) {
    service.UpdateStorage(IStorageService::IngredientAmount(sugar, 3));
    service.UpdateStorage(IStorageService::IngredientAmount(sugar, 3));
    EXPECT_EQ(service.GetStoragedAmountByIngredient(sugar), 6);
    EXPECT_EQ(app.storage->Ingredients().Count(), 1u);
}

TEST_P(StorageRemovalTest, NoEntryEverHoldsZeroOrLessAfterARemoval) {
    const RemovalCase& removal = GetParam();
    // Lemon is not in the recipe. It shows that cooking leaves other entries alone, and it is the
    // one entry that remains in the final count when sugar is gone.
    service.UpdateStorage(IStorageService::IngredientAmount(lemon, 2));
    // A case with nothing stored skips the call, so that sugar has no entry at all instead of one
    // holding 0.
    if (removal.stored > 0) {
        service.UpdateStorage(IStorageService::IngredientAmount(sugar, removal.stored));
    }
    FakeRecipe recipe(10, 0);
    recipe.ingredients = {std::make_shared<FakeIngredientData>(sugar, removal.remove)};

    service.UpdateStorage(recipe);

    EXPECT_EQ(app.storage->Ingredients().Contains(sugar), removal.entryLeft);
    EXPECT_EQ(service.GetStoragedAmountByIngredient(sugar), removal.amountLeft);
    EXPECT_EQ(service.GetStoragedAmountByIngredient(lemon), 2) << "other entries stay as they were";
    EXPECT_EQ(app.storage->Ingredients().Count(), removal.entryLeft ? 2u : 1u);
}

// From 6 stored, taking 4 leaves 2, while taking 6 or 7 drops the entry; one too many gives 0 and
// not -1. Taking 3 of an ingredient that is not stored must not create an entry either.
INSTANTIATE_TEST_SUITE_P(Amounts, StorageRemovalTest,
                         ::testing::Values(RemovalCase{"PartOfIt", 6, 4, true, 2},
                                           RemovalCase{"AllOfIt", 6, 6, false, 0},
                                           RemovalCase{"MoreThanStored", 6, 7, false, 0},
                                           RemovalCase{"NotStored", 0, 3, false, 0}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
} // namespace ov::businesslogic
