/*
 * Keeps the game's four content lists as concrete asset types and hands them out as the data
 * layer's interfaces. The field table fills the lists; the getters only convert them.
 */
#include "main/content/GameSettingsSO.h"

#include "main/content/FieldTable.h"

#include <utility>

namespace ov::main {

GameSettingsSO::GameSettingsSO(std::string assetName) : _name(std::move(assetName)) {}

// Builds a new vector on each call, converting pointer by pointer; the assets themselves are
// shared. The three getters below work the same way.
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

const FieldTable<GameSettingsSO>& GameSettingsSO::Fields() {
    // The game keys its lookups by these lists, so an asset listed twice is refused.
    static const FieldTable<GameSettingsSO> table =
        FieldTable<GameSettingsSO>()
            .References("_berries", &GameSettingsSO::_berries, "berry", {1, true})
            .References("_recipes", &GameSettingsSO::_recipes, "recipe", {0, true})
            .References("_bushes", &GameSettingsSO::_bushes, "bush", {1, true})
            .References("_ingredients", &GameSettingsSO::_ingredients, "ingredient", {0, true});
    // The minimum of 1 counts names written, not names resolved: a single unknown berry passes it
    // and still leaves the list empty.
    return table;
}

} // namespace ov::main
