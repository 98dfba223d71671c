/*
 * Builds the recipe list window and decides what a tap on an entry leads to. The constructor
 * subscribes to unlocks, fetches the window's view and gives each recipe an entry that reports
 * taps back through a bound action. A tap on an unlocked recipe goes to one shared card, created
 * on the first such tap, while a locked one ends in a warning. Unlock events travel the other way,
 * from the recipe service to the matching entry.
 */
#include "adapter/recipe/RecipeListAdapter.h"

#include "adapter/recipe/RecipeAdapter.h"
#include "adapter/recipe/RecipeCardAdapter.h"
#include "adapter/recipe/RecipeListModel.h"
#include "adapter/window/WindowActions.h"
#include "data/entity/IHaveTitle.h"

#include <utility>

namespace ov::adapter {

RecipeListAdapter::RecipeListAdapter(const std::vector<std::shared_ptr<data::IRecipeEntity>>& recipeEntities,
                                     std::shared_ptr<common::ILocator> locator)
    : TriggeredAdapter<IRecipeListView>(std::move(locator)) {
    _recipeService = _locator->Get<businesslogic::IRecipeService>();
    _recipeService->OnUnlockRecipe().Add(common::Action<std::shared_ptr<data::IRecipeEntity>>::Bind(
        this, &RecipeListAdapter::UpdateRecipeState));
    _metaViewFactory = _locator->Get<IMetaViewFactory>();
    // The view has to be set before the loop below, because each entry receives _view as its
    // parent.
    SetView(_metaViewFactory->GetView<IRecipeListView>());
    _model = std::make_shared<RecipeListModel>();
    for (const auto& recipe : recipeEntities) {
        _recipeAdapters.Add(
            recipe, std::make_shared<RecipeAdapter>(recipe, _view, _locator,
                                                    common::Action<std::shared_ptr<IRecipeCardModel>>::Bind(
                                                        this, &RecipeListAdapter::CreateRecipeCard)));
    }
    _model->UpdateItemsCount(static_cast<int>(_recipeAdapters.Count()));
}

std::vector<data::TriggerType> RecipeListAdapter::ShowTriggerTypes() const {
    auto types = TriggeredAdapter::ShowTriggerTypes();
    types.push_back(data::TriggerType::ON_SHOW_RECIPES);
    return types;
}

std::vector<data::TriggerType> RecipeListAdapter::HideTriggerTypes() const {
    auto types = TriggeredAdapter::HideTriggerTypes();
    types.push_back(data::TriggerType::ON_CLOSE_RECIPES);
    return types;
}

void RecipeListAdapter::ShowView() {
    _view->Show();
}

std::shared_ptr<IRecipeAdapter>
RecipeListAdapter::RecipeAdapterOf(const std::shared_ptr<data::IRecipeEntity>& recipe) const {
    const auto* adapter = _recipeAdapters.Find(recipe);
    return adapter == nullptr ? nullptr : *adapter;
}

void RecipeListAdapter::UpdateRecipeState(std::shared_ptr<data::IRecipeEntity> recipe) {
    // An unlocked recipe with no entry in this list is ignored.
    if (const auto adapter = RecipeAdapterOf(recipe)) {
        adapter->UpdateUnlockState();
    }
}

void RecipeListAdapter::CreateRecipeCard(std::shared_ptr<IRecipeCardModel> recipe) {
    if (!recipe->IsUnlocked()) {
        // The refusal names the recipe that opens this one, so the player knows what to cook.
        const auto opener = std::dynamic_pointer_cast<data::IHaveTitle>(UnlockedBy(recipe->RecipeEntity()));
        // Null covers two cases, no recipe opening this one and an opener without a title; both
        // fall back to the general warning.
        if (opener != nullptr) {
            ShowWarning(*_metaViewFactory, LOCKED_BY_MESSAGE);
            _metaViewFactory->GetView<IWarningView>()->UpdateMessageArgument(opener->Title());
        } else {
            ShowWarning(*_metaViewFactory, "recipe.locked");
        }
        return;
    }
    if (_recipeCardAdapter != nullptr) {
        _recipeCardAdapter->UpdateCard(recipe);
    } else {
        _recipeCardAdapter = std::make_shared<RecipeCardAdapter>(recipe, _locator);
    }
    _recipeCardAdapter->ShowCard();
}

std::shared_ptr<data::IRecipeEntity>
RecipeListAdapter::UnlockedBy(const std::shared_ptr<data::IRecipeEntity>& recipe) const {
    // Without this check a null recipe would match the first candidate whose NextRecipeToOpen is
    // null.
    if (recipe == nullptr) {
        return nullptr;
    }
    for (const auto& [candidate, adapter] : _recipeAdapters) {
        // Searches the chain backwards: if A's next recipe is B, asking for B returns A. The first
        // match in list order wins.
        if (candidate != nullptr && candidate->NextRecipeToOpen() == recipe) {
            return candidate;
        }
    }
    return nullptr;
}

void RecipeListAdapter::Destroy() {
    // Binds the same object and method as the constructor did, so that the subscription made there
    // is the one removed.
    _recipeService->OnUnlockRecipe().Remove(common::Action<std::shared_ptr<data::IRecipeEntity>>::Bind(
        this, &RecipeListAdapter::UpdateRecipeState));
    for (const auto& [recipe, adapter] : _recipeAdapters) {
        adapter->Destroy();
    }
}

} // namespace ov::adapter
