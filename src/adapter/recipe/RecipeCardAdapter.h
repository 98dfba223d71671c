#pragma once

#include "adapter/recipe/IRecipeCardAdapter.h"
#include "adapter/trigger/TriggeredAdapter.h"
#include "adapter/window/IMetaViewFactory.h"
#include "businesslogic/service/IRecipeService.h"
#include "businesslogic/service/IStorageService.h"

#include <memory>
#include <vector>

namespace ov::adapter {

// The scene's one recipe card, re-targeted at every tap on a list entry. It cooks when the storage holds
// every ingredient: gold plus the price, ingredients removed, the next recipe unlocked.
class RecipeCardAdapter final : public TriggeredAdapter<IRecipeCardView>, public IRecipeCardAdapter {
public:
    RecipeCardAdapter(std::shared_ptr<IRecipeCardModel> recipe, std::shared_ptr<common::ILocator> locator);

    std::shared_ptr<IRecipeCardView> View() const override { return TriggeredAdapter::View(); }
    std::shared_ptr<IRecipeCardModel> Model() const override { return _model; }
    void UpdateCard(std::shared_ptr<IRecipeCardModel> data) override;
    // Raises ON_SHOW_RECIPE after showing when the recipe can be cooked.
    void ShowCard() override;
    void CloseCard() override;
    // The card lives as long as the scene; nothing to undo.
    void Destroy() override {}

protected:
    std::vector<data::TriggerType> HideTriggerTypes() const override;

private:
    void UpdateCard();
    bool IsModelAvailableToCook();
    void UpdateIngredientViews();
    void CookByRecipe();

    std::shared_ptr<IRecipeCardModel> _model;
    std::shared_ptr<businesslogic::IStorageService> _storageService;
    std::shared_ptr<businesslogic::IRecipeService> _recipeService;
    std::shared_ptr<IMetaViewFactory> _metaViewFactory;
};

} // namespace ov::adapter
