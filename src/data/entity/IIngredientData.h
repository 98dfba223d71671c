#pragma once

#include "data/entity/IIngredientEntity.h"
#include "data/entity/ISerializeData.h"

#include <memory>

namespace ov::data {

// An ingredient with an amount.
class IIngredientData : public virtual ISerializeData {
public:
    virtual std::shared_ptr<IIngredientEntity> Ingredient() const = 0;
    virtual int Amount() const = 0;
};

} // namespace ov::data
