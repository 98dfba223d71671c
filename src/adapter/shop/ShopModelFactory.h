/*
 * Wraps the given shop entity in a new ShopModel on each call; a null entity is stored as given.
 */
#pragma once

#include "adapter/shop/IShopModelFactory.h"
#include "adapter/shop/ShopModel.h"

#include <memory>
#include <utility>

namespace ov::adapter {

class ShopModelFactory final : public IShopModelFactory {
public:
    std::shared_ptr<IShopModel> Create(std::shared_ptr<data::IShopEntity> data) override {
        return std::make_shared<ShopModel>(std::move(data));
    }
};

} // namespace ov::adapter
