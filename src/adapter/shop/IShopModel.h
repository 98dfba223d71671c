/*
 * Gives the shop's adapter read access to the shop entity behind it.
 */
#pragma once

#include "adapter/contract/IModel.h"
#include "data/entity/IShopEntity.h"

#include <memory>

namespace ov::adapter {

class IShopModel : public IModel {
public:
    virtual std::shared_ptr<data::IShopEntity> ShopEntity() const = 0;
};

} // namespace ov::adapter
