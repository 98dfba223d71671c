#include "adapter/shop/ShopAdapter.h"

#include "adapter/shop/IShopModelFactory.h"
#include "adapter/shop/ProductAdapter.h"
#include "adapter/window/IMetaViewFactory.h"
#include "businesslogic/context/IAppContext.h"
#include "data/factory/IShopFactory.h"

#include <utility>

namespace ov::adapter {

ShopAdapter::ShopAdapter(std::shared_ptr<common::ILocator> locator)
    : TriggeredAdapter<IShopView>(std::move(locator)) {
    _metaContext = _locator->Get<businesslogic::IAppContext>()->GetMetaContext();
    const auto shopFactory = _locator->Get<data::IShopFactory>();
    SetView(_locator->Get<IMetaViewFactory>()->GetView<IShopView>());
    _model = _locator->Get<IShopModelFactory>()->Create(shopFactory->ShopDB());
    for (const auto& product : shopFactory->IngredientProducts()) {
        _ingredientProductAdapters.push_back(std::make_shared<ProductAdapter>(product, _locator));
    }
    for (const auto& product : shopFactory->BushProducts()) {
        _bushProductAdapters.push_back(std::make_shared<ProductAdapter>(product, _locator));
    }
    _view->UpdateData(_metaContext->Gold().Field());
    _view->RefreshView();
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

void ShopAdapter::Destroy() {
    _metaContext->Gold().OnSet().Remove(common::Action<int>::Bind(this, &ShopAdapter::UpdateGold));
}

} // namespace ov::adapter
