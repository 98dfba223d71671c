/*
 * Ties the shop's view to its model and adds one call for showing it.
 */
#pragma once

#include "adapter/contract/IAdapter.h"
#include "adapter/shop/IShopModel.h"
#include "adapter/shop/IShopView.h"

namespace ov::adapter {

class IShopAdapter : public virtual IAdapter<IShopView, IShopModel> {
public:
    virtual void ShowView() = 0;
};

} // namespace ov::adapter
