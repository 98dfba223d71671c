#pragma once

#include "adapter/contract/IModel.h"
#include "adapter/storage/IIngredientModel.h"
#include "common/event/IEvent.h"
#include "data/entity/ICanBeDirty.h"
#include "data/entity/IHaveIcon.h"
#include "data/entity/IRecipeEntity.h"

#include <memory>
#include <string>
#include <vector>

namespace ov::adapter {

// One recipe with its required ingredients. Whether it can be cooked is a cache that every storage change
// invalidates (IsDirty); the next card update recomputes it.
class IRecipeCardModel : public IModel, public virtual data::ICanBeDirty {
public:
    virtual std::shared_ptr<data::IRecipeEntity> RecipeEntity() const = 0;
    // Localisation keys.
    virtual std::string Title() const = 0;
    virtual void SetTitle(std::string title) = 0;
    virtual std::string Description() const = 0;
    virtual void SetDescription(std::string description) = 0;
    // One model per recipe entry, each holding the required amount.
    virtual const std::vector<std::shared_ptr<IIngredientModel>>& Ingredients() const = 0;
    virtual int Price() const = 0;
    virtual std::shared_ptr<data::IHaveIcon> IconHolder() const = 0;
    virtual bool IsAvailableToCook() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual common::IEvent<>& OnUpdateAvailabilityToCook() = 0;
    // Stores the value, clears IsDirty, then raises OnUpdateAvailabilityToCook.
    virtual void UpdateAvailabilityToCook(bool data) = 0;
    virtual common::IEvent<bool>& OnUpdateUnlockState() = 0;
    virtual void UpdateUnlockState(bool data) = 0;
};

} // namespace ov::adapter
