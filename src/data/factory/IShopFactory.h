#pragma once

#include "common/locator/ILocatable.h"
#include "data/entity/IProductEntity.h"
#include "data/entity/IShopEntity.h"
#include "data/factory/IFactory.h"

#include <memory>
#include <vector>

namespace ov::data {

// The shop's products split by what they sell.
class IShopFactory : public IFactory<IProductEntity>, public virtual common::ILocatable {
public:
    // Each product once, in the shop's order.
    virtual const std::vector<std::shared_ptr<IProductEntity>>& IngredientProducts() const = 0;
    virtual const std::vector<std::shared_ptr<IProductEntity>>& BushProducts() const = 0;
    virtual std::shared_ptr<IShopEntity> ShopDB() const = 0;
};

} // namespace ov::data
