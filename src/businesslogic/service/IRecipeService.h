#pragma once

#include "common/event/IEvent.h"
#include "common/locator/IService.h"
#include "data/entity/IRecipeEntity.h"

#include <memory>
#include <vector>

namespace ov::businesslogic {

// The unlocked recipes: a list of recipe identifiers in the meta context that only grows.
class IRecipeService : public virtual common::IService {
public:
    virtual common::IEvent<std::shared_ptr<data::IRecipeEntity>>& OnUnlockRecipe() = 0;
    // The meta context's list itself.
    virtual const std::vector<int>& GetUnlockedRecipes() const = 0;
    // Appends the identifier, which saves through the context's change; false for null or a recipe already
    // unlocked (nothing changes then).
    virtual bool UnlockRecipe(const std::shared_ptr<data::IRecipeEntity>& recipe) = 0;
    virtual bool IsRecipeUnlocked(const data::IRecipeEntity& recipe) const = 0;
    virtual void UpdateRecipes(const std::vector<int>& recipes) = 0;
};

} // namespace ov::businesslogic
