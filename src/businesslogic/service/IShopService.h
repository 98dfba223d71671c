#pragma once

#include "common/locator/IService.h"
#include "data/entity/IMetaData.h"
#include "data/entity/IProductEntity.h"
#include "data/enums/ErrorCode.h"

#include <memory>

namespace ov::businesslogic {

class IShopService : public virtual common::IService {
public:
    // Checks the gold, puts the ingredient into the storage or plants the bush (metaData: the new bush, null
    // for ingredients), then takes the gold. NULL_ when bought.
    virtual data::ErrorCode ProcessPurchase(const std::shared_ptr<data::IProductEntity>& product,
                                            const std::shared_ptr<data::IMetaData>& metaData) = 0;
};

} // namespace ov::businesslogic
