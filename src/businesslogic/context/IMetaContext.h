#pragma once

#include "businesslogic/context/IContext.h"
#include "businesslogic/context/IFieldNotifier.h"
#include "data/entity/IGardenEntity.h"
#include "data/entity/IPlayerProfileEntity.h"
#include "data/entity/IRecipeEntity.h"
#include "data/entity/IStorageEntity.h"

#include <memory>
#include <vector>

namespace ov::businesslogic {

// The garden scene's economy; lives for the whole run inside the application context.
class IMetaContext : public IContext {
public:
    virtual std::shared_ptr<data::IStorageEntity> Storage() const = 0;
    virtual std::shared_ptr<data::IGardenEntity> Garden() const = 0;
    virtual IFieldNotifier<int>& Gold() = 0;
    // IDs of the unlocked recipes.
    virtual const std::vector<int>& Recipes() const = 0;
    // Adds the recipe's price to Gold (Gold raises OnSet), then raises OnChanged.
    virtual void UpdateGoldContext(const data::IRecipeEntity& recipe) = 0;
    // Sets Gold to the profile's gold (Gold raises OnSet); OnChanged is not raised.
    virtual void UpdateGoldContext(const data::IPlayerProfileEntity& playerProfile) = 0;
    virtual void UpdateStorageContext(std::shared_ptr<data::IStorageEntity> storage) = 0;
    // Replaces the list, then raises OnChanged.
    virtual void UpdateRecipes(std::vector<int> recipes) = 0;
};

} // namespace ov::businesslogic
