/*
 * Creates recipe card models, holding on to the ingredient factory and the recipe service between
 * calls.
 */
#pragma once

#include "adapter/recipe/IRecipeModelFactory.h"
#include "adapter/storage/IIngredientModelFactory.h"
#include "businesslogic/service/IRecipeService.h"
#include "common/locator/ILocator.h"

#include <memory>

namespace ov::adapter {

class RecipeModelFactory final : public IRecipeModelFactory {
public:
    // Looks up IIngredientModelFactory and IRecipeService at once.
    explicit RecipeModelFactory(const std::shared_ptr<common::ILocator>& locator);

    // Returns null when the entity is null or lacks the title or description interface, so callers
    // have to check the result.
    std::shared_ptr<IRecipeCardModel> Create(std::shared_ptr<data::IRecipeEntity> data) override;

private:
    std::shared_ptr<IIngredientModelFactory> _ingredientModelFactory;
    std::shared_ptr<businesslogic::IRecipeService> _recipeService;
};

} // namespace ov::adapter
