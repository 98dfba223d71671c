/*
 * Describes a shop as an entity that lists its products, each shared with the caller through a
 * pointer.
 */
#pragma once

#include "data/entity/IEntity.h"
#include "data/entity/IProductEntity.h"

#include <memory>
#include <vector>

namespace ov::data {

class IShopEntity : public virtual IEntity {
public:
    // In authored order.
    virtual std::vector<std::shared_ptr<IProductEntity>> Products() const = 0;
};

} // namespace ov::data
