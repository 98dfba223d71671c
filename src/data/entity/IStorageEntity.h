#pragma once

#include "data/entity/IEntity.h"
#include "data/entity/IIngredientEntity.h"
#include "data/structure/OrderedMap.h"

#include <memory>

namespace ov::data {

class IStorageEntity : public virtual IEntity {
public:
    // Amount per ingredient, the ingredient compared by identity; filled in place by the storage service.
    virtual OrderedMap<std::shared_ptr<IIngredientEntity>, int>& Ingredients() = 0;
    virtual const OrderedMap<std::shared_ptr<IIngredientEntity>, int>& Ingredients() const = 0;
};

} // namespace ov::data
