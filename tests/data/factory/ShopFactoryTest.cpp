/*
 * Checks that ShopFactory sorts a shop's products by the interface of the sold item, keeps shop
 * order and returns the same shop object.
 */
#include "FactoryFakes.h"

#include "data/factory/ShopFactory.h"

#include <gtest/gtest.h>

namespace ov::data::test {
namespace {

TEST(ShopFactory, SplitsProductsByWhatTheySellInShopOrder) {
    auto shop = std::make_shared<FakeShop>();
    auto sugar = std::make_shared<FakeProduct>(std::make_shared<FakeIngredient>(2010));
    auto berries = std::make_shared<FakeProduct>(std::make_shared<FakeBerry>(201));
    auto bush = std::make_shared<FakeProduct>(std::make_shared<FakeBush>(101));
    auto recipe = std::make_shared<FakeProduct>(std::make_shared<FakeRecipe>(251));
    auto nothing = std::make_shared<FakeProduct>(nullptr);
    // The recipe and the empty product land in neither list, the berry counts as an ingredient,
    // and sugar, though listed twice, appears once at its first position.
    shop->products = {bush, sugar, recipe, berries, nothing, sugar};
    const ShopFactory factory(shop);

    EXPECT_EQ(factory.IngredientProducts(), (std::vector<std::shared_ptr<IProductEntity>>{sugar, berries}));
    EXPECT_EQ(factory.BushProducts(), (std::vector<std::shared_ptr<IProductEntity>>{bush}));
    EXPECT_EQ(factory.ShopDB(), shop);
}

} // namespace
} // namespace ov::data::test
