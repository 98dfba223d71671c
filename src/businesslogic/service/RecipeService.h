/*
 * Tracks which recipes are unlocked and raises an event for each new one. The service keeps no
 * list of its own: reads go to the meta context, and both ways of changing the list build a new
 * vector and hand it over whole.
 */
#pragma once

#include "businesslogic/context/IMetaContext.h"
#include "businesslogic/service/IRecipeService.h"
#include "common/event/Event.h"
#include "common/locator/ILocator.h"

#include <memory>

namespace ov::businesslogic {

class RecipeService : public IRecipeService {
public:
    RecipeService(std::shared_ptr<IMetaContext> metaContext,
                  const std::shared_ptr<common::ILocator>& locator);

    common::IEvent<std::shared_ptr<data::IRecipeEntity>>& OnUnlockRecipe() override {
        return _onUnlockRecipe;
    }
    const std::vector<int>& GetUnlockedRecipes() const override;
    // Returns false for null or an already unlocked recipe. The event is raised only after the
    // context has been given the new list.
    bool UnlockRecipe(const std::shared_ptr<data::IRecipeEntity>& recipe) override;
    // Whether the unlocked list holds the recipe's identity: a new profile's recipes and every cooked
    // recipe's next one.
    bool IsRecipeUnlocked(const data::IRecipeEntity& recipe) const override;
    // Replaces the whole list, keeping the first of each duplicate: 3, 5, 3 becomes 3, 5. Raises
    // no unlock event.
    void UpdateRecipes(const std::vector<int>& recipes) override;

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    std::shared_ptr<IMetaContext> _metaContext;
    common::Event<std::shared_ptr<data::IRecipeEntity>> _onUnlockRecipe;
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::businesslogic
