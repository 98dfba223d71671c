#pragma once

#include "common/locator/ILocatable.h"
#include "data/entity/IBushEntity.h"
#include "data/entity/IGameSettings.h"
#include "data/entity/IIngredientEntity.h"
#include "data/entity/IRecipeEntity.h"
#include "data/factory/IFactory.h"
#include "data/structure/OrderedMap.h"

#include <memory>
#include <vector>

namespace ov::data {

// The content as lookup tables keyed by EntityID. Ingredients holds the berries as well.
class IGameSettingsFactory : public virtual IFactory<IGameSettings>, public virtual common::ILocatable {
public:
    virtual const OrderedMap<int, std::shared_ptr<IBushEntity>>& Bushes() const = 0;
    virtual const std::vector<std::shared_ptr<IRecipeEntity>>& Recipes() const = 0;
    virtual const OrderedMap<int, std::shared_ptr<IIngredientEntity>>& Ingredients() const = 0;
};

} // namespace ov::data
