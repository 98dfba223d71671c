/*
 * Makes a product's model, or looks up just its title without building one.
 */
#pragma once

#include "adapter/shop/IProductModelFactory.h"

namespace ov::adapter {

class ProductModelFactory final : public IProductModelFactory {
public:
    std::optional<std::string>
    GetProductTitle(const std::shared_ptr<data::IProductEntity>& product) const override;
    // Throws std::invalid_argument when the product is null.
    std::shared_ptr<IProductModel> Create(std::shared_ptr<data::IProductEntity> data) override;
};

} // namespace ov::adapter
