/*
 * Turns a tap on a product's list item into a filled product card, and a tap on the card's button
 * into a purchase through the shop service. The constructor gathers services and model, then
 * requests the list item, whose arrival fills it and arms its click. The card view is shared
 * between products, so its click and hide handlers are attached on opening and taken off on
 * hiding. A purchase ends in a warning, a free-gold offer or the success view, followed in each
 * case by an analytics event.
 */
#include "adapter/shop/ProductAdapter.h"

#include "adapter/shop/IProductModelFactory.h"
#include "adapter/shop/IProductSuccessView.h"
#include "adapter/shop/IProductViewFactory.h"
#include "adapter/window/WindowActions.h"
#include "businesslogic/analytics/IAnalyticsService.h"
#include "businesslogic/positioning/IMetaPositioningFactory.h"
#include "data/entity/IBushEntity.h"
#include "data/entity/IBushMetaData.h"
#include "data/factory/IBushFactory.h"

#include <utility>

namespace ov::adapter {

ProductAdapter::ProductAdapter(std::shared_ptr<data::IProductEntity> productEntity,
                               std::shared_ptr<common::ILocator> locator)
    : _locator(std::move(locator)) {
    _shopService = _locator->Get<businesslogic::IShopService>();
    _messageService = _locator->Get<businesslogic::IMessageService>();
    _metaViewFactory = _locator->Get<IMetaViewFactory>();
    _cardView = _metaViewFactory->GetView<IProductCardView>();
    // The model must exist before the list item is requested: the factory completes at once, so
    // OnViewCreated reads _model while this constructor is still running.
    _model = _locator->Get<IProductModelFactory>()->Create(productEntity);
    _locator->Get<IProductViewFactory>()->CreateAsync(
        productEntity,
        common::Action<std::shared_ptr<IProductView>>::Bind(this, &ProductAdapter::OnViewCreated));
}

void ProductAdapter::OnViewCreated(const std::shared_ptr<IProductView>& view) {
    _view = view;
    _view->UpdateData(_model->Title().value_or(""), _model->Price(), _model->Quantity(),
                      _model->IconHolder());
    _view->SetOnClick(common::Action<>::Bind(this, &ProductAdapter::ShowProductCard));
}

void ProductAdapter::ShowProductCard() {
    _cardView->SetOnClick(common::Action<>::Bind(this, &ProductAdapter::ProcessPurchase));
    _cardView->OnHide().Add(common::Action<>::Bind(this, &ProductAdapter::HideProductCard));
    _cardView->UpdateView(_model->IconHolder(), _model->Title().value_or(""), _model->Description(),
                          _model->QuantityFormat(), _model->Price(), _model->Quantity());
    _cardView->Show();
}

// If the card is opened for product A and then for B with no hide between, both subscriptions run
// on the next hide: A finds B's handler and leaves it, and B's own call clears it.
void ProductAdapter::HideProductCard() {
    // The card is shared: it buys only the product it was last opened for.
    if (_cardView->OnClick() == common::Action<>::Bind(this, &ProductAdapter::ProcessPurchase)) {
        _cardView->SetOnClick({});
    }
    _cardView->OnHide().Remove(common::Action<>::Bind(this, &ProductAdapter::HideProductCard));
}

void ProductAdapter::ProcessPurchase() {
    const auto analytics = _locator->Get<businesslogic::IAnalyticsService>();
    const auto product = _model->ProductEntity();
    const auto bush = std::dynamic_pointer_cast<data::IBushEntity>(product->Item());
    std::shared_ptr<data::IBushMetaData> metaData;
    if (bush != nullptr) {
        // Takes the first free garden slot, before the gold is checked.
        metaData = _locator->Get<data::IBushFactory>()->CreateMetaData(bush);
    }
    const data::ErrorCode code = _shopService->ProcessPurchase(product, metaData);
    if (code != data::ErrorCode::NULL_) {
        if (metaData != nullptr) {
            // A refused purchase plants nothing, so its slot is free again for the next one.
            _locator->Get<businesslogic::IMetaPositioningFactory>()->ReturnPosition(metaData->Position());
        }
        // A bush without metadata got no garden slot, so UNDEFINED then means a full garden.
        // UNDEFINED for an ingredient, or for a bush that did get a slot, goes through the normal
        // message lookup.
        const bool gardenFull = code == data::ErrorCode::UNDEFINED && bush != nullptr && metaData == nullptr;
        // Readiness is asked at the moment of refusal, since the cool-down may start or end after
        // the offer was set. Without both callbacks the plain warning appears.
        if (code == data::ErrorCode::NOGOLD && _openFreeGold && _freeGoldReady && _freeGoldReady()) {
            OfferFreeGold();
        } else {
            ShowWarning(*_metaViewFactory, WarningMessage(code, gardenFull));
        }
    } else {
        _cardView->Hide();
        const auto success = _metaViewFactory->GetView<IProductSuccessView>();
        success->UpdateData(_model->IconHolder());
        success->PlaySound(_locator);
        success->Show();
    }
    const std::string outcome =
        code == data::ErrorCode::NULL_ ? std::string("success") : "error-" + data::ToString(code);
    const auto title = _locator->Get<IProductModelFactory>()->GetProductTitle(product);
    // A product without a title sends an empty value, so the outcome is still reported.
    analytics->SendEvent("purchase", outcome, title.has_value() ? std::any(*title) : std::any());
}

void ProductAdapter::SetFreeGoldOffer(std::function<bool()> isReady, common::Action<> openFreeGold) {
    _freeGoldReady = std::move(isReady);
    _openFreeGold = std::move(openFreeGold);
}

void ProductAdapter::OfferFreeGold() {
    const auto warning = _metaViewFactory->GetView<IWarningView>();
    const common::Action<> hide = HideOf(warning);
    // The action holds its own copies, so a tap on the button does not read this presenter's
    // fields.
    warning->UpdateAction(common::Action<>::From([hide, openFreeGold = _openFreeGold] {
        hide();
        openFreeGold();
    }));
    warning->UpdateMessage(NOGOLD_FREE_GOLD_MESSAGE);
    warning->Show();
}

std::string ProductAdapter::WarningMessage(data::ErrorCode code, bool refusedForFullGarden) const {
    // A full garden is reported as UNDEFINED, which has no message; the player is told why all the same.
    if (refusedForFullGarden) {
        return "nogardenspace";
    }
    return _messageService->GetMessage(code).value_or("");
}

} // namespace ov::adapter
