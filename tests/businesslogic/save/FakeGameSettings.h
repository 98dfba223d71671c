/*
 * Supplies in-memory content tables of ingredients and bushes, built from plain lists of ids. The
 * factory's constructor wraps each id in a fake entity and files it under that same id, so the key
 * and EntityID agree. Code inside ov::businesslogic that means GoogleTest has to write ::testing,
 * because plain testing finds the namespace declared here.
 */
#pragma once

#include "data/factory/IGameSettingsFactory.h"

#include <memory>
#include <vector>

// Kept free of GoogleTest so the save benchmark can use these content tables too.
namespace ov::businesslogic::testing {

class FakeIngredient : public data::IIngredientEntity {
public:
    explicit FakeIngredient(int id) : _id(id) {}
    int EntityID() const override { return _id; }

private:
    int _id;
};

// Carries an identity only: its berry is null and its counts and restoring time are zero, so code
// that follows DependentEntity has to cope with null.
class FakeBush : public data::IBushEntity {
public:
    explicit FakeBush(int id) : _id(id) {}
    int EntityID() const override { return _id; }
    std::shared_ptr<data::IBerryEntity> DependentEntity() const override { return nullptr; }
    int BerriesCountLevel() const override { return 0; }
    int BerriesCountTotal() const override { return 0; }
    int BerriesCountToRestore() const override { return 0; }
    float BerryRestoringTimeInSeconds() const override { return 0; }
    const std::vector<data::OVDelaySetting>& DelaySettings() const override { return _delaySettings; }

private:
    int _id;
    // Stays empty, but has to be a member because DelaySettings returns a reference to it.
    std::vector<data::OVDelaySetting> _delaySettings;
};

// Content tables with just the identities a test names.
class FakeGameSettingsFactory : public data::IGameSettingsFactory {
public:
    FakeGameSettingsFactory(const std::vector<int>& ingredientIds, const std::vector<int>& bushIds) {
        for (int id : ingredientIds) {
            _ingredients.Add(id, std::make_shared<FakeIngredient>(id));
        }
        for (int id : bushIds) {
            _bushes.Add(id, std::make_shared<FakeBush>(id));
        }
    }

    const data::OrderedMap<int, std::shared_ptr<data::IBushEntity>>& Bushes() const override {
        return _bushes;
    }
    const std::vector<std::shared_ptr<data::IRecipeEntity>>& Recipes() const override { return _recipes; }
    const data::OrderedMap<int, std::shared_ptr<data::IIngredientEntity>>& Ingredients() const override {
        return _ingredients;
    }

private:
    data::OrderedMap<int, std::shared_ptr<data::IBushEntity>> _bushes;
    // Stays empty too, so the factory offers no recipes.
    std::vector<std::shared_ptr<data::IRecipeEntity>> _recipes;
    data::OrderedMap<int, std::shared_ptr<data::IIngredientEntity>> _ingredients;
};

} // namespace ov::businesslogic::testing
