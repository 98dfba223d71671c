/*
 * Holds the shop's product assets, filled through a field table, and hands them out as product
 * interfaces.
 */
#include "main/content/ShopDatabaseSO.h"

#include "main/content/FieldTable.h"

#include <utility>

namespace ov::main {

ShopDatabaseSO::ShopDatabaseSO(std::string assetName) : BaseEntitySO(std::move(assetName)) {}

std::vector<std::shared_ptr<data::IProductEntity>> ShopDatabaseSO::Products() const {
    // A vector of ProductSO pointers does not convert as a whole, so each pointer is copied.
    return {_products.begin(), _products.end()};
}

const FieldTable<ShopDatabaseSO>& ShopDatabaseSO::Fields() {
    static const FieldTable<ShopDatabaseSO> table = FieldTable<ShopDatabaseSO>().References(
        "_products", &ShopDatabaseSO::_products, "product", {0, true});
    return table;
}

} // namespace ov::main
