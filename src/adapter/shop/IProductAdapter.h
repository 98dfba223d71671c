/*
 * Fixes the view and model types of a shop product's adapter and adds no methods.
 */
#pragma once

#include "adapter/contract/IAdapter.h"
#include "adapter/shop/IProductModel.h"
#include "adapter/shop/IProductView.h"

namespace ov::adapter {

class IProductAdapter : public virtual IAdapter<IProductView, IProductModel> {};

} // namespace ov::adapter
