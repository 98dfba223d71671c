#pragma once

#include "data/entity/IShopEntity.h"
#include "main/content/BaseEntitySO.h"
#include "main/content/ProductSO.h"

#include <memory>
#include <string>
#include <vector>

namespace ov::main {

template <typename T> class FieldTable;

// Everything the shop sells, in authored order.
class ShopDatabaseSO : public BaseEntitySO, public virtual data::IShopEntity {
public:
    // The fields content files give this asset.
    static const FieldTable<ShopDatabaseSO>& Fields();

    explicit ShopDatabaseSO(std::string assetName);

    std::vector<std::shared_ptr<data::IProductEntity>> Products() const override;
    const std::vector<std::shared_ptr<ProductSO>>& ProductList() const { return _products; }

private:
    std::vector<std::shared_ptr<ProductSO>> _products;
};

} // namespace ov::main
