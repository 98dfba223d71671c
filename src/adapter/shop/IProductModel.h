#pragma once

#include "adapter/contract/IModel.h"
#include "data/entity/IHaveIcon.h"
#include "data/entity/IProductEntity.h"

#include <memory>
#include <optional>
#include <string>

namespace ov::adapter {

// What the shop shows of one product; fixed at construction.
class IProductModel : public IModel {
public:
    virtual std::shared_ptr<data::IProductEntity> ProductEntity() const = 0;
    virtual std::shared_ptr<data::IHaveIcon> IconHolder() const = 0;
    // The item's title key; none when the item has no title.
    virtual std::optional<std::string> Title() const = 0;
    virtual int Price() const = 0;
    virtual int Quantity() const = 0;
    // The item's description key; none when the item has no description.
    virtual std::optional<std::string> Description() const = 0;
    virtual std::string QuantityFormat() const = 0;
};

} // namespace ov::adapter
