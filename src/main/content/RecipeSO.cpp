/*
 * Describes a recipe's content fields and adapts its stored data to the entity interfaces. The
 * number read from "_entityID" feeds the text identity, and icon requests pass to the icon holder.
 */
#include "main/content/RecipeSO.h"

#include "main/content/FieldTable.h"

#include <utility>

namespace ov::main {

RecipeSO::RecipeSO(std::string assetName) : BaseEntitySO(std::move(assetName)) {}

// Joins the digits instead of adding: recipe 3 gives "253" and recipe 12 gives "2512".
std::string RecipeSO::GetStringID() const {
    return std::to_string(ID_INDEX) + std::to_string(_entityID);
}

// Builds a new vector of interface pointers on each call. Changing that vector leaves the recipe
// alone, but its elements are the recipe's own ingredient objects.
std::vector<std::shared_ptr<data::IIngredientData>> RecipeSO::Ingredients() const {
    return {_ingredients.begin(), _ingredients.end()};
}

std::shared_ptr<void> RecipeSO::GetIconErased(std::type_index imageType) const {
    return _icon.GetIconErased(imageType);
}

const FieldTable<RecipeSO>& RecipeSO::Fields() {
    static const FieldTable<RecipeSO> table =
        FieldTable<RecipeSO>()
            .Int("_entityID", &RecipeSO::_entityID)
            .Int("_price", &RecipeSO::_price)
            .Text("_title", &RecipeSO::_title)
            .Text("_description", &RecipeSO::_description)
            .TextAs("_icon", &RecipeSO::_icon)
            .Objects("_ingredients", &RecipeSO::_ingredients, IngredientData::Fields(),
                     {0, false, IngredientData::INGREDIENT_FIELD}, IngredientData::Make)
            .Reference("_nextRecipeToOpen", &RecipeSO::_nextRecipeToOpen, "recipe", true)
            .Asset("_listItemView", &RecipeSO::_listItemView);
    return table;
}

} // namespace ov::main
