#pragma once

#include "adapter/shop/IShopModel.h"

#include <utility>

namespace ov::adapter {

// The shop's database; the product presenters read the products from the shop factory.
class ShopModel final : public IShopModel {
public:
    explicit ShopModel(std::shared_ptr<data::IShopEntity> shopEntity) : _shopEntity(std::move(shopEntity)) {}

    std::shared_ptr<data::IShopEntity> ShopEntity() const override { return _shopEntity; }

private:
    std::shared_ptr<data::IShopEntity> _shopEntity;
};

} // namespace ov::adapter
