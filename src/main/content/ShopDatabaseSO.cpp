#include "main/content/ShopDatabaseSO.h"

#include <utility>

namespace ov::main {

ShopDatabaseSO::ShopDatabaseSO(std::string assetName) : BaseEntitySO(std::move(assetName)) {}

std::vector<std::shared_ptr<data::IProductEntity>> ShopDatabaseSO::Products() const {
    return {_products.begin(), _products.end()};
}

} // namespace ov::main
