/*
 * Builds the shop window with its product presenters and keeps the gold figure in step with the
 * player's context. One rewarded-gold presenter, made on first use, serves both the restore-gold
 * button and the offer a product makes when gold runs short. Destroy takes off the subscriptions
 * made in the constructor and closes down that presenter if it was made.
 */
#include "adapter/shop/ShopAdapter.h"

#include "adapter/rewardedgold/RewardedGoldAdapter.h"
#include "adapter/shop/IShopModelFactory.h"
#include "adapter/shop/ProductAdapter.h"
#include "adapter/window/IMetaViewFactory.h"
#include "businesslogic/context/IAppContext.h"
#include "businesslogic/profile/IPlayerProfileService.h"
#include "businesslogic/service/IDateTimeService.h"
#include "data/factory/IShopFactory.h"

#include <utility>

namespace ov::adapter {

ShopAdapter::ShopAdapter(std::shared_ptr<common::ILocator> locator)
    : TriggeredAdapter<IShopView>(std::move(locator)) {
    _metaContext = _locator->Get<businesslogic::IAppContext>()->GetMetaContext();
    const auto shopFactory = _locator->Get<data::IShopFactory>();
    SetView(_locator->Get<IMetaViewFactory>()->GetView<IShopView>());
    _model = _locator->Get<IShopModelFactory>()->Create(shopFactory->ShopDB());
    // The readiness check holds a plain pointer to this shop, so a product presenter must not
    // process a purchase once the shop presenter is gone.
    const auto offerFreeGold = [this](ProductAdapter& product) {
        product.SetFreeGoldOffer([this] { return IsFreeGoldReady(); },
                                 common::Action<>::Bind(this, &ShopAdapter::RestoreGoldByRewardingAd));
    };
    for (const auto& product : shopFactory->IngredientProducts()) {
        const auto adapter = std::make_shared<ProductAdapter>(product, _locator);
        offerFreeGold(*adapter);
        _ingredientProductAdapters.push_back(adapter);
    }
    for (const auto& product : shopFactory->BushProducts()) {
        const auto adapter = std::make_shared<ProductAdapter>(product, _locator);
        offerFreeGold(*adapter);
        _bushProductAdapters.push_back(adapter);
    }
    _view->UpdateData(_metaContext->Gold().Field());
    // Runs after both loops, because it fits the lists to the items the product presenters have
    // just created.
    _view->RefreshView();
    _view->OnRestoreGoldClick().Add(common::Action<>::Bind(this, &ShopAdapter::RestoreGoldByRewardingAd));
    _metaContext->Gold().OnSet().Add(common::Action<int>::Bind(this, &ShopAdapter::UpdateGold));
}

std::vector<data::TriggerType> ShopAdapter::ShowTriggerTypes() const {
    auto types = TriggeredAdapter::ShowTriggerTypes();
    types.push_back(data::TriggerType::ON_SHOW_SHOP);
    return types;
}

std::vector<data::TriggerType> ShopAdapter::HideTriggerTypes() const {
    auto types = TriggeredAdapter::HideTriggerTypes();
    types.push_back(data::TriggerType::ON_CLOSE_SHOP);
    return types;
}

void ShopAdapter::ShowView() {
    _view->Show();
}

void ShopAdapter::UpdateGold(int gold) {
    _view->UpdateData(gold);
}

void ShopAdapter::RestoreGoldByRewardingAd() {
    if (_rewardedGoldAdapter == nullptr) {
        // Held weakly, so the reward callback does not keep the window alive and does nothing if
        // the window is gone when the gold is granted.
        const std::weak_ptr<IShopView> view = _view;
        // The namespace is needed: inside this class the bare name means the accessor
        // RewardedGoldAdapter(), which hides the type.
        _rewardedGoldAdapter =
            std::make_shared<adapter::RewardedGoldAdapter>(_locator, common::Action<>::From(*this, [view] {
                                                               if (const auto shop = view.lock()) {
                                                                   shop->RewardedGoldSucceed();
                                                               }
                                                           }));
    }
    _rewardedGoldAdapter->Show();
}

// The cool-down's end is in the profile: the grant stores it at once.
bool ShopAdapter::IsFreeGoldReady() const {
    const auto profile = _locator->Get<businesslogic::IPlayerProfileService>()->PlayerProfile();
    const common::DateTime now = _locator->Get<businesslogic::IDateTimeService>()->GetCurrentTime();
    // A missing profile counts as not ready. With a stored end of 500 ticks the answer is no at
    // 499 and yes from 500 on; a new player's 0 is already past.
    return profile != nullptr && profile->RewardedGoldDelay() <= now.Ticks();
}

void ShopAdapter::Destroy() {
    _metaContext->Gold().OnSet().Remove(common::Action<int>::Bind(this, &ShopAdapter::UpdateGold));
    _view->OnRestoreGoldClick().Remove(common::Action<>::Bind(this, &ShopAdapter::RestoreGoldByRewardingAd));
    if (_rewardedGoldAdapter != nullptr) {
        // Stops the countdown and saves the cool-down's end to the profile.
        _rewardedGoldAdapter->Destroy();
    }
}

} // namespace ov::adapter
