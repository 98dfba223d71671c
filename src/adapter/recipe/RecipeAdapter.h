/*
 * Declares the presenter of one recipe list entry, which sits between the storage and recipe
 * services, the recipe's model and its list view. It subscribes to the storage service and the
 * model, and Destroy removes those subscriptions.
 */
#pragma once

#include "adapter/recipe/IRecipeAdapter.h"
#include "adapter/recipe/IRecipeListView.h"
#include "adapter/recipe/IRecipeModelFactory.h"
#include "adapter/recipe/IRecipeViewFactory.h"
#include "businesslogic/service/IRecipeService.h"
#include "businesslogic/service/IStorageService.h"
#include "common/event/Delegate.h"
#include "common/event/Receiver.h"
#include "common/locator/ILocator.h"

#include <memory>

namespace ov::adapter {

// One entry of the recipe list: its picture, price, unlock state and which ingredients are in stock.
class RecipeAdapter final : public IRecipeAdapter, public common::Receiver {
public:
    using OnClick = common::Action<std::shared_ptr<IRecipeCardModel>>;

    // Throws std::invalid_argument when the factory gives no model for the recipe. onClick
    // receives this entry's model on a tap.
    RecipeAdapter(std::shared_ptr<data::IRecipeEntity> recipeEntity, std::shared_ptr<IRecipeListView> parent,
                  const std::shared_ptr<common::ILocator>& locator, OnClick onClick);

    std::shared_ptr<IRecipeListItemView> View() const override { return _view; }
    std::shared_ptr<IRecipeCardModel> Model() const override { return _model; }
    void UpdateUnlockState() override;
    void Destroy() override;

private:
    void OnViewCreated(const std::shared_ptr<IRecipeListItemView>& view);
    void UpdateIngredientsData();
    void MakeModelDirty();
    // Captures the current _view, so it must be called after _view is set.
    common::Action<bool> UnlockStateHandler() const;

    // Null until the view factory calls back.
    std::shared_ptr<IRecipeListItemView> _view;
    std::shared_ptr<IRecipeCardModel> _model;
    std::shared_ptr<businesslogic::IStorageService> _storageService;
    std::shared_ptr<businesslogic::IRecipeService> _recipeService;
    std::shared_ptr<IRecipeListView> _parent;
    OnClick _onClick;
    // The same handler must be given to Add and Remove, so it is stored between them.
    common::Action<bool> _unlockStateHandler;
};

} // namespace ov::adapter
