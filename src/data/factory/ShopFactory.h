#pragma once

#include "data/factory/IShopFactory.h"

#include <memory>
#include <vector>

namespace ov::data {

// Sorts the shop's products into ingredient and bush products; a product of anything else is left out.
class ShopFactory : public IShopFactory {
public:
    explicit ShopFactory(std::shared_ptr<IShopEntity> shopEntity);

    const std::vector<std::shared_ptr<IProductEntity>>& IngredientProducts() const override {
        return _ingredientProducts;
    }
    const std::vector<std::shared_ptr<IProductEntity>>& BushProducts() const override {
        return _bushProducts;
    }
    std::shared_ptr<IShopEntity> ShopDB() const override { return _shopDB; }

private:
    std::vector<std::shared_ptr<IProductEntity>> _ingredientProducts;
    std::vector<std::shared_ptr<IProductEntity>> _bushProducts;
    std::shared_ptr<IShopEntity> _shopDB;
};

} // namespace ov::data
