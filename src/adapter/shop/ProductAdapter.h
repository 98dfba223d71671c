#pragma once

#include "adapter/shop/IProductAdapter.h"
#include "adapter/shop/IProductCardView.h"
#include "adapter/window/IMetaViewFactory.h"
#include "businesslogic/service/IMessageService.h"
#include "businesslogic/service/IShopService.h"
#include "common/event/Receiver.h"
#include "common/locator/ILocator.h"

#include <functional>
#include <memory>
#include <string>

namespace ov::adapter {

// One product of the shop: its list item, the shared product card while it is open for this product, and
// the purchase with its warning or success view and the "purchase" analytics event.
class ProductAdapter final : public IProductAdapter, public common::Receiver {
public:
    ProductAdapter(std::shared_ptr<data::IProductEntity> productEntity,
                   std::shared_ptr<common::ILocator> locator);

    std::shared_ptr<IProductView> View() const override { return _view; }
    std::shared_ptr<IProductModel> Model() const override { return _model; }
    // The list item belongs to the shop window; nothing to undo.
    void Destroy() override {}

    // The card's buy button while the card is open for this product.
    void ProcessPurchase();

    // A refusal for want of gold offers the free-gold window while `isReady` says it can give gold: the
    // warning's button then opens it through `openFreeGold`.
    static constexpr const char* NOGOLD_FREE_GOLD_MESSAGE = "nogold.freegold";
    void SetFreeGoldOffer(std::function<bool()> isReady, common::Action<> openFreeGold);

private:
    void OnViewCreated(const std::shared_ptr<IProductView>& view);
    void ShowProductCard();
    void HideProductCard();
    std::string WarningMessage(data::ErrorCode code, bool refusedForFullGarden) const;
    void OfferFreeGold();

    std::shared_ptr<IProductView> _view;
    std::shared_ptr<businesslogic::IShopService> _shopService;
    std::shared_ptr<IMetaViewFactory> _metaViewFactory;
    std::shared_ptr<businesslogic::IMessageService> _messageService;
    std::shared_ptr<common::ILocator> _locator;
    std::shared_ptr<IProductCardView> _cardView;
    std::shared_ptr<IProductModel> _model;
    std::function<bool()> _freeGoldReady;
    common::Action<> _openFreeGold;
};

} // namespace ov::adapter
