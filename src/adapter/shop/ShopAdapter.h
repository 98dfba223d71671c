#pragma once

#include "adapter/rewardedgold/IRewardedGoldAdapter.h"
#include "adapter/shop/IProductAdapter.h"
#include "adapter/shop/IShopAdapter.h"
#include "adapter/trigger/TriggeredAdapter.h"
#include "businesslogic/context/IMetaContext.h"

#include <memory>
#include <vector>

namespace ov::adapter {

// The shop window: the gold balance, kept current while the scene is open, and one product presenter per
// ingredient product, then per bush product.
class ShopAdapter final : public TriggeredAdapter<IShopView>, public IShopAdapter {
public:
    explicit ShopAdapter(std::shared_ptr<common::ILocator> locator);

    std::shared_ptr<IShopView> View() const override { return TriggeredAdapter::View(); }
    std::shared_ptr<IShopModel> Model() const override { return _model; }
    void ShowView() override;
    void Destroy() override;

    const std::vector<std::shared_ptr<IProductAdapter>>& IngredientProductAdapters() const {
        return _ingredientProductAdapters;
    }
    const std::vector<std::shared_ptr<IProductAdapter>>& BushProductAdapters() const {
        return _bushProductAdapters;
    }
    // Made on the first tap of the restore-gold button.
    const std::shared_ptr<IRewardedGoldAdapter>& RewardedGoldAdapter() const { return _rewardedGoldAdapter; }

protected:
    std::vector<data::TriggerType> ShowTriggerTypes() const override;
    std::vector<data::TriggerType> HideTriggerTypes() const override;

private:
    void UpdateGold(int gold);
    void RestoreGoldByRewardingAd();
    // Whether the free-gold window can give gold now (its cool-down is over).
    bool IsFreeGoldReady() const;

    std::shared_ptr<businesslogic::IMetaContext> _metaContext;
    std::shared_ptr<IRewardedGoldAdapter> _rewardedGoldAdapter;
    std::shared_ptr<IShopModel> _model;
    std::vector<std::shared_ptr<IProductAdapter>> _ingredientProductAdapters;
    std::vector<std::shared_ptr<IProductAdapter>> _bushProductAdapters;
};

} // namespace ov::adapter
