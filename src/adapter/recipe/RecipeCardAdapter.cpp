/*
 * Runs the recipe card: shows a recipe with its ingredients, decides whether it can be cooked, and
 * cooks it on a tap. Each UpdateCard asks IsModelAvailableToCook, redraws the card and its lines,
 * and sets a tap action only when the recipe is available. Cooking updates the storage, unlocks
 * the next recipe, redraws the card and then raises a trigger. The availability result is cached
 * in the model, which is shared with the recipe's list entry.
 */
#include "adapter/recipe/RecipeCardAdapter.h"

#include "adapter/recipe/IIngredientRecipeItemView.h"
#include "businesslogic/service/StorageUpdateHold.h"
#include "businesslogic/trigger/OVTrigger.h"

#include <utility>

namespace ov::adapter {

RecipeCardAdapter::RecipeCardAdapter(std::shared_ptr<IRecipeCardModel> recipe,
                                     std::shared_ptr<common::ILocator> locator)
    : TriggeredAdapter<IRecipeCardView>(std::move(locator)) {
    _metaViewFactory = _locator->Get<IMetaViewFactory>();
    SetView(_metaViewFactory->GetView<IRecipeCardView>());
    _storageService = _locator->Get<businesslogic::IStorageService>();
    _recipeService = _locator->Get<businesslogic::IRecipeService>();
    _model = std::move(recipe);
    // Comes last because it uses the view, both the storage service and the model set above.
    UpdateCard();
}

std::vector<data::TriggerType> RecipeCardAdapter::HideTriggerTypes() const {
    // Extends the base class's list, so the triggers that hide other cards still hide this one.
    auto types = TriggeredAdapter::HideTriggerTypes();
    types.push_back(data::TriggerType::ON_CLOSE_RECIPE);
    return types;
}

void RecipeCardAdapter::UpdateCard(std::shared_ptr<IRecipeCardModel> data) {
    _model = std::move(data);
    UpdateCard();
}

void RecipeCardAdapter::UpdateCard() {
    const bool isAvailable = IsModelAvailableToCook();
    // Removes the previous recipe's action; if the new one cannot be cooked, the button is left
    // without any.
    _view->SetOnClick({});
    _view->UpdateCard(_model->Title(), _model->Description(), _model->Price(), isAvailable,
                      _model->IconHolder());
    // Must follow the view's UpdateCard, which clears the ingredient lines.
    UpdateIngredientViews();
    if (isAvailable) {
        _view->SetOnClick(common::Action<>::From(*this, [this] {
            _view->PlayAnimation();
            _view->PlaySound(_locator);
            CookByRecipe();
        }));
    }
}

bool RecipeCardAdapter::IsModelAvailableToCook() {
    if (_model == nullptr || _storageService == nullptr) {
        return false;
    }
    // A clean model answers from its cache without asking the storage.
    if (!_model->IsDirty()) {
        return _model->IsAvailableToCook();
    }
    // Stops at the first shortage: if the second of three ingredients is short, the third is not
    // checked. An empty list counts as available.
    for (const auto& ingredient : _model->Ingredients()) {
        if (!_storageService->CheckIngredientAvailability(ingredient.get())) {
            _model->UpdateAvailabilityToCook(false);
            return false;
        }
    }
    _model->UpdateAvailabilityToCook(true);
    return true;
}

void RecipeCardAdapter::UpdateIngredientViews() {
    for (const auto& ingredient : _model->Ingredients()) {
        const auto line = std::dynamic_pointer_cast<IIngredientRecipeItemView>(
            _metaViewFactory->GetIngredientRecipeItemView());
        // The cast gives null when the factory's object is not an ingredient line.
        if (ingredient == nullptr || line == nullptr) {
            continue;
        }
        line->UpdateItem(ingredient->Title(), ingredient->Amount(),
                         _storageService->GetStoragedAmountByIngredient(ingredient->Ingredient()),
                         ingredient->IconHolder());
        line->Show();
    }
}

void RecipeCardAdapter::ShowCard() {
    _view->Show();
    // Showing a recipe that cannot be cooked raises no trigger.
    if (IsModelAvailableToCook()) {
        RaiseTriggers({data::TriggerType::ON_SHOW_RECIPE});
    }
}

void RecipeCardAdapter::CloseCard() {
    _view->Hide();
}

void RecipeCardAdapter::CookByRecipe() {
    const auto recipe = _model->RecipeEntity();
    {
        // Paid, cooked and the next recipe unlocked in the same save.
        businesslogic::StorageUpdateHold hold(*_storageService);
        _storageService->UpdateStorage(*recipe);
        _recipeService->UnlockRecipe(recipe->NextRecipeToOpen());
    }
    // The hold has ended with the block above; the card now reads stock and availability again,
    // and loses its tap action if the ingredients no longer suffice.
    UpdateCard();
    RaiseTriggers({data::TriggerType::ON_COOK_RECIPE});
}

} // namespace ov::adapter
