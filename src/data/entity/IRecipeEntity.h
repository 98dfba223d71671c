#pragma once

#include "data/entity/IEntity.h"
#include "data/entity/IHavePrice.h"
#include "data/entity/IIngredientData.h"

#include <memory>
#include <vector>

namespace ov::data {

// Price is the gold earned by cooking it.
class IRecipeEntity : public virtual IEntity, public virtual IHavePrice {
public:
    // In authored order.
    virtual std::vector<std::shared_ptr<IIngredientData>> Ingredients() const = 0;
    // Null for the last recipe of the chain.
    virtual std::shared_ptr<IRecipeEntity> NextRecipeToOpen() const = 0;
};

} // namespace ov::data
