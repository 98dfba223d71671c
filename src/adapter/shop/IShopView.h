#pragma once

#include "adapter/contract/IView.h"
#include "common/event/IEvent.h"
#include "data/entity/IHideable.h"
#include "data/entity/IShowable.h"

namespace ov::adapter {

// The shop window: the gold balance, the ingredient products and the bush products.
class IShopView : public virtual IView, public virtual data::IShowable, public virtual data::IHideable {
public:
    // The restore-gold button was tapped.
    virtual common::IEvent<>& OnRestoreGoldClick() = 0;
    virtual void UpdateData(int gold) = 0;
    // Fits the product lists to their items.
    virtual void RefreshView() = 0;
    // The feedback of gold earned by a rewarded ad.
    virtual void RewardedGoldSucceed() = 0;
};

} // namespace ov::adapter
