/*
 * Builds a recipe card's state from its entity and raises events when availability or the unlock
 * state is written. The price is copied once at construction, while the icon is taken from the
 * entity at each call.
 */
#include "adapter/recipe/RecipeCardModel.h"

#include <stdexcept>
#include <utility>

namespace ov::adapter {

RecipeCardModel::RecipeCardModel(std::shared_ptr<data::IRecipeEntity> recipeEntity,
                                 std::vector<std::shared_ptr<IIngredientModel>> ingredients, bool isUnlocked)
    : _recipeEntity(std::move(recipeEntity)), _ingredients(std::move(ingredients)), _isUnlocked(isUnlocked) {
    if (_recipeEntity == nullptr) {
        throw std::invalid_argument("RecipeCardModel: the recipe is null");
    }
    _price = _recipeEntity->Price();
}

std::shared_ptr<data::IHaveIcon> RecipeCardModel::IconHolder() const {
    return std::dynamic_pointer_cast<data::IHaveIcon>(_recipeEntity);
}

void RecipeCardModel::UpdateAvailabilityToCook(bool data) {
    _isAvailableToCook = data;
    // Cleared before the event, so a handler that reads IsDirty finds the check finished.
    _isDirty = false;
    _onUpdateAvailabilityToCook.Invoke();
}

void RecipeCardModel::UpdateUnlockState(bool data) {
    _isUnlocked = data;
    _onUpdateUnlockState.Invoke(data);
}

} // namespace ov::adapter
