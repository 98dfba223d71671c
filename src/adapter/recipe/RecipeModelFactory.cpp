/*
 * Turns a recipe entity into a filled card model, with ingredients from the ingredient factory,
 * the lock state from the recipe service and the texts from the entity itself. The lock state is a
 * snapshot, so a later unlock has to be written into the model.
 */
#include "adapter/recipe/RecipeModelFactory.h"

#include "adapter/recipe/RecipeCardModel.h"
#include "data/entity/IHaveDescription.h"
#include "data/entity/IHaveTitle.h"

namespace ov::adapter {

RecipeModelFactory::RecipeModelFactory(const std::shared_ptr<common::ILocator>& locator)
    : _ingredientModelFactory(locator->Get<IIngredientModelFactory>()),
      _recipeService(locator->Get<businesslogic::IRecipeService>()) {}

std::shared_ptr<IRecipeCardModel> RecipeModelFactory::Create(std::shared_ptr<data::IRecipeEntity> data) {
    const auto title = std::dynamic_pointer_cast<data::IHaveTitle>(data);
    const auto description = std::dynamic_pointer_cast<data::IHaveDescription>(data);
    // A null entity ends here too, since casting a null pointer gives null; below this check data
    // can be dereferenced.
    if (title == nullptr || description == nullptr) {
        return nullptr;
    }
    auto model = std::make_shared<RecipeCardModel>(data, _ingredientModelFactory->Create(data->Ingredients()),
                                                   _recipeService->IsRecipeUnlocked(*data));
    model->SetTitle(title->Title());
    model->SetDescription(description->Description());
    return model;
}

} // namespace ov::adapter
