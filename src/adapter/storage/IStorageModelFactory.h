#pragma once

#include "adapter/contract/IModelFactory.h"
#include "adapter/storage/IStorageModel.h"
#include "common/locator/ILocatable.h"
#include "data/entity/IStorageEntity.h"

#include <memory>

namespace ov::adapter {

class IStorageModelFactory : public virtual IModelFactory<IStorageModel, data::IStorageEntity>,
                             public virtual common::ILocatable {
public:
    // A model per stored entry, in storage order.
    virtual IStorageModel::Ingredients GetStorageIngredients(const data::IStorageEntity& storageEntity) = 0;
    // A model with amount 0 per content ingredient that the storage does not hold, in content order.
    virtual IStorageModel::Ingredients GetInactiveIngredients(const data::IStorageEntity& storageEntity) = 0;
};

} // namespace ov::adapter
