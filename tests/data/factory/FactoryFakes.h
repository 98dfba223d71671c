#pragma once

#include "data/entity/IBerryEntity.h"
#include "data/entity/IBushEntity.h"
#include "data/entity/IGameSettings.h"
#include "data/entity/IIngredientEntity.h"
#include "data/entity/IProductEntity.h"
#include "data/entity/IRecipeEntity.h"
#include "data/entity/IShopEntity.h"

#include <memory>
#include <vector>

namespace ov::data::test {

struct FakeIngredient : IIngredientEntity {
    explicit FakeIngredient(int entityID) : id(entityID) {}
    int EntityID() const override { return id; }
    int id;
};

// Implements both interfaces, so a berry can be reached as an ingredient through a dynamic cast.
// The tests for the ingredient table and for the ingredient products depend on this second base.
struct FakeBerry : IBerryEntity, IIngredientEntity {
    explicit FakeBerry(int entityID) : id(entityID) {}
    int EntityID() const override { return id; }
    std::shared_ptr<IBerryStateEntity> InitialState() const override { return nullptr; }
    int id;
};

struct FakeBush : IBushEntity {
    explicit FakeBush(int entityID) : id(entityID) {}
    int EntityID() const override { return id; }
    std::shared_ptr<IBerryEntity> DependentEntity() const override { return nullptr; }
    int BerriesCountLevel() const override { return 10; }
    int BerriesCountTotal() const override { return 30; }
    int BerriesCountToRestore() const override { return 30; }
    float BerryRestoringTimeInSeconds() const override { return 1.0f; }
    const std::vector<OVDelaySetting>& DelaySettings() const override { return settings; }
    // Must be a member, because DelaySettings returns a reference that has to outlive the call. It
    // stays empty unless a test fills it.
    std::vector<OVDelaySetting> settings;
    int id;
};

struct FakeRecipe : IRecipeEntity {
    explicit FakeRecipe(int entityID) : id(entityID) {}
    int EntityID() const override { return id; }
    int Price() const override { return 1; }
    std::vector<std::shared_ptr<IIngredientData>> Ingredients() const override { return {}; }
    std::shared_ptr<IRecipeEntity> NextRecipeToOpen() const override { return nullptr; }
    int id;
};

// The getters return copies of the lists, but the copied pointers still refer to the same
// entities, so tests can compare results by pointer. Fill the lists before handing the settings to
// a factory.
struct FakeSettings : IGameSettings {
    std::vector<std::shared_ptr<IBerryEntity>> Berries() const override { return berries; }
    std::vector<std::shared_ptr<IBushEntity>> Bushes() const override { return bushes; }
    std::vector<std::shared_ptr<IRecipeEntity>> Recipes() const override { return recipes; }
    std::vector<std::shared_ptr<IIngredientEntity>> Ingredients() const override { return ingredients; }
    std::vector<std::shared_ptr<IBerryEntity>> berries;
    std::vector<std::shared_ptr<IBushEntity>> bushes;
    std::vector<std::shared_ptr<IRecipeEntity>> recipes;
    std::vector<std::shared_ptr<IIngredientEntity>> ingredients;
};

struct FakeProduct : IProductEntity {
    // The sold entity may be null, which gives a product that sells nothing. Its dynamic type is
    // the only thing that tells products apart here, since identity, price and quantity are the
    // same for each FakeProduct.
    explicit FakeProduct(std::shared_ptr<IEntity> sold) : item(std::move(sold)) {}
    int EntityID() const override { return 0; }
    std::shared_ptr<IEntity> Item() const override { return item; }
    int GoldPrice() const override { return 1; }
    int Quantity() const override { return 1; }
    std::shared_ptr<IHaveIcon> Icon() const override { return nullptr; }
    std::string QuantityFormat() const override { return {}; }
    std::shared_ptr<IEntity> item;
};

struct FakeShop : IShopEntity {
    int EntityID() const override { return 7; }
    std::vector<std::shared_ptr<IProductEntity>> Products() const override { return products; }
    std::vector<std::shared_ptr<IProductEntity>> products;
};

} // namespace ov::data::test
