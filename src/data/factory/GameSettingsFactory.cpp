/*
 * Indexes the game settings once, at construction, so that ingredients and bushes can be found by
 * EntityID. Berries join the other ingredients in one map, while recipes are kept as the settings
 * return them.
 */
#include "data/factory/GameSettingsFactory.h"

#include <utility>

namespace ov::data {

GameSettingsFactory::GameSettingsFactory(std::shared_ptr<IGameSettings> gameSettings)
    : _gameSettings(std::move(gameSettings)) {
    // Reads the member, since the parameter was moved from in the initialiser list.
    for (const std::shared_ptr<IIngredientEntity>& ingredient : _gameSettings->Ingredients()) {
        _ingredients.Add(ingredient->EntityID(), ingredient);
    }
    for (const std::shared_ptr<IBerryEntity>& berry : _gameSettings->Berries()) {
        // Only a berry that is also an ingredient is indexed; another is skipped. Both loops fill
        // one map, so berry and ingredient IDs must not overlap.
        if (auto ingredient = std::dynamic_pointer_cast<IIngredientEntity>(berry)) {
            _ingredients.Add(ingredient->EntityID(), ingredient);
        }
    }
    for (const std::shared_ptr<IBushEntity>& bush : _gameSettings->Bushes()) {
        _bushes.Add(bush->EntityID(), bush);
    }
    _recipes = _gameSettings->Recipes();
}

} // namespace ov::data
