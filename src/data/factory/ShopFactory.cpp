/*
 * Splits the shop's products once, at construction, by the runtime type of the item each one
 * sells. The getters then hand out these finished lists, so a later change to the shop's products
 * does not reach them.
 */
#include "data/factory/ShopFactory.h"

#include "data/entity/IBushEntity.h"
#include "data/entity/IIngredientEntity.h"

#include <algorithm>
#include <utility>

namespace ov::data {
namespace {

// The collections are sets: a product listed twice is kept once.
void AddOnce(std::vector<std::shared_ptr<IProductEntity>>& products,
             const std::shared_ptr<IProductEntity>& product) {
    // Compares pointers: two separate product objects with equal contents both stay.
    if (std::find(products.begin(), products.end(), product) == products.end()) {
        products.push_back(product);
    }
}

} // namespace

ShopFactory::ShopFactory(std::shared_ptr<IShopEntity> shopEntity) : _shopDB(std::move(shopEntity)) {
    for (const std::shared_ptr<IProductEntity>& product : _shopDB->Products()) {
        const std::shared_ptr<IEntity> item = product->Item();
        // Casting a null item gives null, so a product without an item lands in neither list.
        if (std::dynamic_pointer_cast<IIngredientEntity>(item) != nullptr) {
            AddOnce(_ingredientProducts, product);
        } else if (std::dynamic_pointer_cast<IBushEntity>(item) != nullptr) {
            AddOnce(_bushProducts, product);
        }
    }
}

} // namespace ov::data
