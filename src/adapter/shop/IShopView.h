#pragma once

#include "adapter/contract/IView.h"
#include "data/entity/IHideable.h"
#include "data/entity/IShowable.h"

namespace ov::adapter {

// The shop window: the gold balance, the ingredient products and the bush products.
class IShopView : public virtual IView, public virtual data::IShowable, public virtual data::IHideable {
public:
    virtual void UpdateData(int gold) = 0;
    // Fits the product lists to their items.
    virtual void RefreshView() = 0;
};

} // namespace ov::adapter
