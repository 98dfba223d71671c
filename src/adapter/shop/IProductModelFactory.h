#pragma once

#include "adapter/contract/IModelFactory.h"
#include "adapter/shop/IProductModel.h"
#include "common/locator/ILocatable.h"

#include <memory>
#include <optional>
#include <string>

namespace ov::adapter {

class IProductModelFactory : public virtual IModelFactory<IProductModel, data::IProductEntity>,
                             public virtual common::ILocatable {
public:
    // The item's title key; none without a product, an item or a title.
    virtual std::optional<std::string>
    GetProductTitle(const std::shared_ptr<data::IProductEntity>& product) const = 0;
};

} // namespace ov::adapter
