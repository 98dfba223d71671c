#pragma once

#include "adapter/contract/IModelFactory.h"
#include "adapter/storage/IIngredientModel.h"
#include "common/locator/ILocatable.h"
#include "data/entity/IIngredientData.h"
#include "data/entity/IIngredientEntity.h"

#include <memory>
#include <vector>

namespace ov::adapter {

class IIngredientModelFactory : public virtual IModelFactory<IIngredientModel, data::IIngredientData>,
                                public virtual common::ILocatable {
public:
    // Null unless the entity is an ingredient as content describes it.
    virtual std::shared_ptr<IIngredientModel> Create(const std::shared_ptr<data::IIngredientEntity>& entity,
                                                     int amountData) = 0;
    // One model per element in order; the walk stops at the first null element.
    virtual std::vector<std::shared_ptr<IIngredientModel>>
    Create(const std::vector<std::shared_ptr<data::IIngredientData>>& data) = 0;
    using IModelFactory<IIngredientModel, data::IIngredientData>::Create;
};

} // namespace ov::adapter
