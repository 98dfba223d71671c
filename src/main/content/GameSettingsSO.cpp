#include "main/content/GameSettingsSO.h"

#include <utility>

namespace ov::main {

GameSettingsSO::GameSettingsSO(std::string assetName) : _name(std::move(assetName)) {}

std::vector<std::shared_ptr<data::IBerryEntity>> GameSettingsSO::Berries() const {
    return {_berries.begin(), _berries.end()};
}

std::vector<std::shared_ptr<data::IBushEntity>> GameSettingsSO::Bushes() const {
    return {_bushes.begin(), _bushes.end()};
}

std::vector<std::shared_ptr<data::IRecipeEntity>> GameSettingsSO::Recipes() const {
    return {_recipes.begin(), _recipes.end()};
}

std::vector<std::shared_ptr<data::IIngredientEntity>> GameSettingsSO::Ingredients() const {
    return {_ingredients.begin(), _ingredients.end()};
}

} // namespace ov::main
