#pragma once

#include "data/entity/IGameSettings.h"
#include "data/factory/IGameSettingsFactory.h"

#include <memory>
#include <vector>

namespace ov::data {

// The content as tables keyed by EntityID: the ingredients (then the berries) and the bushes. A repeated
// identity throws std::invalid_argument, which ends the start-up.
class GameSettingsFactory : public IGameSettingsFactory {
public:
    explicit GameSettingsFactory(std::shared_ptr<IGameSettings> gameSettings);

    const OrderedMap<int, std::shared_ptr<IBushEntity>>& Bushes() const override { return _bushes; }
    // The settings' recipes in authored order.
    const std::vector<std::shared_ptr<IRecipeEntity>>& Recipes() const override { return _recipes; }
    const OrderedMap<int, std::shared_ptr<IIngredientEntity>>& Ingredients() const override {
        return _ingredients;
    }

private:
    std::shared_ptr<IGameSettings> _gameSettings;
    OrderedMap<int, std::shared_ptr<IIngredientEntity>> _ingredients;
    OrderedMap<int, std::shared_ptr<IBushEntity>> _bushes;
    std::vector<std::shared_ptr<IRecipeEntity>> _recipes;
};

} // namespace ov::data
