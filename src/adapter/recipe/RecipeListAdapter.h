#pragma once

#include "adapter/recipe/IRecipeAdapter.h"
#include "adapter/recipe/IRecipeCardAdapter.h"
#include "adapter/recipe/IRecipeListAdapter.h"
#include "adapter/trigger/TriggeredAdapter.h"
#include "adapter/window/IMetaViewFactory.h"
#include "businesslogic/service/IRecipeService.h"
#include "data/structure/OrderedMap.h"

#include <memory>
#include <vector>

namespace ov::adapter {

// The recipe list window: one entry per recipe of the content, the card of an unlocked one on tap and
// the "recipe.locked" warning for the others.
class RecipeListAdapter final : public TriggeredAdapter<IRecipeListView>, public IRecipeListAdapter {
public:
    // The warning for a locked recipe whose opener is known; its message's {0} is that recipe's title.
    static constexpr const char* LOCKED_BY_MESSAGE = "recipe.lockedby";
    RecipeListAdapter(const std::vector<std::shared_ptr<data::IRecipeEntity>>& recipeEntities,
                      std::shared_ptr<common::ILocator> locator);

    std::shared_ptr<IRecipeListView> View() const override { return TriggeredAdapter::View(); }
    std::shared_ptr<IRecipeListModel> Model() const override { return _model; }
    void ShowView() override;
    // The card is left as it is: it belongs to the scene.
    void Destroy() override;

    std::shared_ptr<IRecipeAdapter> RecipeAdapterOf(const std::shared_ptr<data::IRecipeEntity>& recipe) const;
    std::shared_ptr<IRecipeCardAdapter> RecipeCard() const { return _recipeCardAdapter; }

protected:
    std::vector<data::TriggerType> ShowTriggerTypes() const override;
    std::vector<data::TriggerType> HideTriggerTypes() const override;

private:
    void UpdateRecipeState(std::shared_ptr<data::IRecipeEntity> recipe);
    void CreateRecipeCard(std::shared_ptr<IRecipeCardModel> recipe);

    std::shared_ptr<IRecipeListModel> _model;
    data::OrderedMap<std::shared_ptr<data::IRecipeEntity>, std::shared_ptr<IRecipeAdapter>> _recipeAdapters;
    // The recipe whose cooking opens `recipe`, or nullptr.
    std::shared_ptr<data::IRecipeEntity> UnlockedBy(const std::shared_ptr<data::IRecipeEntity>& recipe) const;
    std::shared_ptr<businesslogic::IRecipeService> _recipeService;
    std::shared_ptr<IRecipeCardAdapter> _recipeCardAdapter;
    std::shared_ptr<IMetaViewFactory> _metaViewFactory;
};

} // namespace ov::adapter
