/*
 * Fixes the generic model factory to shop models and entities and makes it available through the
 * locator.
 */
#pragma once

#include "adapter/contract/IModelFactory.h"
#include "adapter/shop/IShopModel.h"
#include "common/locator/ILocatable.h"

namespace ov::adapter {

class IShopModelFactory : public virtual IModelFactory<IShopModel, data::IShopEntity>,
                          public virtual common::ILocatable {};

} // namespace ov::adapter
