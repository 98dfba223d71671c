#pragma once

#include "adapter/contract/IViewFactory.h"
#include "adapter/shop/IProductView.h"
#include "data/entity/IProductEntity.h"

namespace ov::adapter {

// Creates a product's list item in the shop's ingredient or bush list; completes at once.
class IProductViewFactory : public virtual IViewFactory<IProductView, data::IProductEntity> {};

} // namespace ov::adapter
