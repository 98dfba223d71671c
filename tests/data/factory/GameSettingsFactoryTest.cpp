/*
 * Checks how GameSettingsFactory turns the lists of the settings into tables keyed by EntityID.
 * Each test fills a FakeSettings first and only then constructs the factory, whose constructor
 * already rejects repeated identities.
 */
#include "FactoryFakes.h"

#include "data/factory/GameSettingsFactory.h"

#include <gtest/gtest.h>

namespace ov::data::test {
namespace {

TEST(GameSettingsFactory, IngredientTableHoldsIngredientsThenBerriesUnderTheirIdentities) {
    auto settings = std::make_shared<FakeSettings>();
    settings->ingredients = {std::make_shared<FakeIngredient>(2010), std::make_shared<FakeIngredient>(2011)};
    settings->berries = {std::make_shared<FakeBerry>(201), std::make_shared<FakeBerry>(202)};
    const GameSettingsFactory factory(settings);

    // Collected in iteration order. The berries 201 and 202 must come after 2010 and 2011, so a
    // table sorted by key would fail.
    std::vector<int> keys;
    for (const auto& [key, ingredient] : factory.Ingredients()) {
        EXPECT_EQ(key, ingredient->EntityID());
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<int>{2010, 2011, 201, 202}));
    // The berry is held as IBerryEntity, so a dynamic cast across to its other base is needed to
    // compare it with the ingredient pointer in the table.
    EXPECT_EQ(*factory.Ingredients().Find(201),
              std::dynamic_pointer_cast<IIngredientEntity>(settings->berries[0]));
}

TEST(GameSettingsFactory, BushesAreKeyedAndRecipesKeepTheirAuthoredOrder) {
    auto settings = std::make_shared<FakeSettings>();
    settings->bushes = {std::make_shared<FakeBush>(101), std::make_shared<FakeBush>(1030)};
    // 253 stands before 251 on purpose of the check below: sorting by identity would change the
    // order.
    settings->recipes = {std::make_shared<FakeRecipe>(253), std::make_shared<FakeRecipe>(251)};
    const GameSettingsFactory factory(settings);

    EXPECT_EQ(factory.Bushes().At(1030), settings->bushes[1]);
    EXPECT_EQ(factory.Bushes().Count(), 2u);
    EXPECT_EQ(factory.Recipes(), settings->recipes);
}

TEST(GameSettingsFactory, RepeatedIdentityFails) {
    struct Case {
        const char* what;
        std::function<void(FakeSettings&)> fill;
    };
    // Ingredients and berries share one table, so an identity must be unique across both lists,
    // not just within each. The first case puts the very same object in both, and even that counts
    // as a repeat.
    const std::vector<Case> cases = {
        {"a berry also listed as an ingredient",
         [](FakeSettings& s) {
             auto berry = std::make_shared<FakeBerry>(201);
             s.berries = {berry};
             s.ingredients = {berry};
         }},
        {"two ingredients of one identity",
         [](FakeSettings& s) {
             s.ingredients = {std::make_shared<FakeIngredient>(5), std::make_shared<FakeIngredient>(5)};
         }},
        {"two bushes of one identity",
         [](FakeSettings& s) {
             s.bushes = {std::make_shared<FakeBush>(101), std::make_shared<FakeBush>(101)};
         }},
    };
    for (const Case& c : cases) {
        auto settings = std::make_shared<FakeSettings>();
        c.fill(*settings);
        // The throw is expected from the construction itself, before a table is asked for.
        EXPECT_THROW(GameSettingsFactory{settings}, std::invalid_argument) << c.what;
    }
}

} // namespace
} // namespace ov::data::test
