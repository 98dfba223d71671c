/*
 * Presents one recipe in the recipe list and keeps its entry in step with the model. The
 * constructor creates the model, then requests the view, and OnViewCreated fills the entry and
 * subscribes it to the model. A storage change only marks the model dirty; the ingredient marks
 * are redrawn when the model raises OnUpdateAvailabilityToCook, after availability has been
 * recomputed elsewhere. Unlock changes go from the recipe service into the model and reach the
 * view through the model's event.
 */
#include "adapter/recipe/RecipeAdapter.h"

#include <stdexcept>
#include <utility>

namespace ov::adapter {

RecipeAdapter::RecipeAdapter(std::shared_ptr<data::IRecipeEntity> recipeEntity,
                             std::shared_ptr<IRecipeListView> parent,
                             const std::shared_ptr<common::ILocator>& locator, OnClick onClick)
    : _parent(std::move(parent)), _onClick(std::move(onClick)) {
    const auto modelFactory = locator->Get<IRecipeModelFactory>();
    const auto viewFactory = locator->Get<IRecipeViewFactory>();
    _storageService = locator->Get<businesslogic::IStorageService>();
    _recipeService = locator->Get<businesslogic::IRecipeService>();
    _model = modelFactory->Create(recipeEntity);
    // Checked before any subscription, so a failed construction leaves no handler behind in the
    // storage service.
    if (_model == nullptr) {
        throw std::invalid_argument("RecipeAdapter: the recipe has no title or description in content");
    }
    // Subscribed before the view is requested, as it needs only the model.
    _storageService->OnUpdateStorage().Add(common::Action<>::Bind(this, &RecipeAdapter::MakeModelDirty));
    viewFactory->CreateAsync(_model, common::Action<std::shared_ptr<IRecipeListItemView>>::Bind(
                                         this, &RecipeAdapter::OnViewCreated));
}

void RecipeAdapter::OnViewCreated(const std::shared_ptr<IRecipeListItemView>& view) {
    _view = view;
    if (_view == nullptr) {
        throw std::logic_error("RecipeAdapter: the recipe's template has no list entry");
    }
    _view->UpdateParent(_parent);
    _view->UpdateItem(_model->Title(), _model->Price(), _model->IconHolder());
    _view->UpdateUnlockState(_model->IsUnlocked());
    UpdateIngredientsData();
    _view->Show();
    // The tap passes on this entry's model, so the owner's callback knows which recipe was chosen.
    _view->SetOnClick(common::Action<>::From(*this, [this] { _onClick(_model); }));
    // The view is no Receiver, so its handler is a lambda kept here to take it off again.
    _unlockStateHandler = UnlockStateHandler();
    _model->OnUpdateUnlockState().Add(_unlockStateHandler);
    _model->OnUpdateAvailabilityToCook().Add(
        common::Action<>::Bind(this, &RecipeAdapter::UpdateIngredientsData));
}

common::Action<bool> RecipeAdapter::UnlockStateHandler() const {
    // The weak pointer keeps the handler stored in the model from holding the view alive; once the
    // view is gone, the call does nothing.
    return common::Action<bool>::From(*this, [weak = std::weak_ptr<IRecipeListItemView>(_view)](bool state) {
        if (const auto view = weak.lock()) {
            view->UpdateUnlockState(state);
        }
    });
}

void RecipeAdapter::UpdateIngredientsData() {
    IRecipeListItemView::IngredientStates states;
    for (const auto& ingredient : _model->Ingredients()) {
        // Null entries are left out: three ingredients with the second one null give two states.
        if (ingredient == nullptr) {
            continue;
        }
        // Two entries with one picture are a content error: the map refuses the second.
        states.Add(ingredient->IconHolder(), _storageService->CheckIngredientAvailability(ingredient.get()));
    }
    _view->UpdateIngredientsData(states);
}

void RecipeAdapter::UpdateUnlockState() {
    // The view is not touched here; the model's event carries the new state to it.
    _model->UpdateUnlockState(_recipeService->IsRecipeUnlocked(*_model->RecipeEntity()));
}

void RecipeAdapter::MakeModelDirty() {
    _model->MakeDirty();
}

void RecipeAdapter::Destroy() {
    _storageService->OnUpdateStorage().Remove(common::Action<>::Bind(this, &RecipeAdapter::MakeModelDirty));
    // The model's handlers are added only in OnViewCreated, so without a view there is nothing to
    // take off.
    if (_view != nullptr && _model != nullptr) {
        _model->OnUpdateUnlockState().Remove(_unlockStateHandler);
        _model->OnUpdateAvailabilityToCook().Remove(
            common::Action<>::Bind(this, &RecipeAdapter::UpdateIngredientsData));
    }
}

} // namespace ov::adapter
