#include "businesslogic/service/RecipeService.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace ov::businesslogic {

RecipeService::RecipeService(std::shared_ptr<IMetaContext> metaContext,
                             const std::shared_ptr<common::ILocator>& locator)
    : _metaContext(std::move(metaContext)), _locator(locator) {
    if (_metaContext == nullptr) {
        throw std::invalid_argument("RecipeService: the meta context is null");
    }
}

const std::vector<int>& RecipeService::GetUnlockedRecipes() const {
    return _metaContext->Recipes();
}

bool RecipeService::UnlockRecipe(const std::shared_ptr<data::IRecipeEntity>& recipe) {
    // Cooking a recipe again unlocks nothing new; a second entry would only make the save grow.
    if (recipe == nullptr || IsRecipeUnlocked(*recipe)) {
        return false;
    }
    std::vector<int> recipes = _metaContext->Recipes();
    recipes.push_back(recipe->EntityID());
    _metaContext->UpdateRecipes(std::move(recipes));
    _onUnlockRecipe.Invoke(recipe);
    return true;
}

bool RecipeService::IsRecipeUnlocked(const data::IRecipeEntity& recipe) const {
    const std::vector<int>& unlocked = _metaContext->Recipes();
    return std::find(unlocked.begin(), unlocked.end(), recipe.EntityID()) != unlocked.end();
}

void RecipeService::UpdateRecipes(const std::vector<int>& recipes) {
    // Saves of earlier versions listed a recipe again each time it was cooked; one entry each is kept.
    std::vector<int> unique;
    for (const int recipe : recipes) {
        if (std::find(unique.begin(), unique.end(), recipe) == unique.end()) {
            unique.push_back(recipe);
        }
    }
    _metaContext->UpdateRecipes(std::move(unique));
}

} // namespace ov::businesslogic
