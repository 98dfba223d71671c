#include "main/shop/ProductViewFactory.h"

#include "adapter/window/WindowActions.h"
#include "data/entity/IBushEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "main/content/ProductSO.h"
#include "main/shop/LockedItemView.h"
#include "main/shop/ShopView.h"

#include <stdexcept>
#include <utility>

namespace ov::main {

ProductViewFactory::ProductViewFactory(std::map<std::string, Template> templates,
                                       std::shared_ptr<adapter::IMetaViewFactory> metaViewFactory,
                                       std::shared_ptr<businesslogic::II18nService> texts)
    : _templates(std::move(templates)), _metaViewFactory(std::move(metaViewFactory)), _texts(std::move(texts)) {}

void ProductViewFactory::CreateAsync(std::shared_ptr<data::IProductEntity> data,
                                     common::Action<std::shared_ptr<adapter::IProductView>> onViewCreated) {
    const auto product = std::dynamic_pointer_cast<ProductSO>(data);
    const auto shop = _metaViewFactory->GetView<ShopView>();
    if (product == nullptr || shop == nullptr || !product->MetaView()) {
        throw std::invalid_argument("ProductViewFactory: the product has no list item in the shop");
    }
    const auto found = _templates.find(*product->MetaView());
    if (found == _templates.end()) {
        throw std::invalid_argument("ProductViewFactory: no template " + *product->MetaView());
    }
    const bool isBush = std::dynamic_pointer_cast<data::IBushEntity>(product->Item()) != nullptr;
    engine::Transform* parent = isBush ? shop->bushesContainer : shop->ingredientsContainer;
    engine::GameObject& item = found->second(*parent);
    item.transform().SetParent(parent, false);
    item.transform().SetLocalScale(glm::vec3(1.0f));
    item.SetName(ENTRY_PREFIX + product->Name());
    std::shared_ptr<adapter::IProductView> view;
    if (auto* locked = item.GetComponent<LockedItemView>()) {
        locked->SetOnLockedClick(
            common::Action<>::From([factory = std::weak_ptr<adapter::IMetaViewFactory>(_metaViewFactory)] {
                if (const auto views = factory.lock()) {
                    adapter::ShowWarning(*views, "notready");
                }
            }));
        view = std::dynamic_pointer_cast<adapter::IProductView>(locked->shared_from_this());
    } else if (auto* bushView = item.GetComponent<BushProductView>(); isBush && bushView != nullptr) {
        view = std::dynamic_pointer_cast<adapter::IProductView>(bushView->shared_from_this());
    } else if (auto* ingredientView = item.GetComponent<IngredientProductView>()) {
        view = std::dynamic_pointer_cast<adapter::IProductView>(ingredientView->shared_from_this());
    }
    if (auto reader = std::dynamic_pointer_cast<I18nReaderView>(view)) {
        reader->SetDataSource(_texts);
    }
    item.SetActive(true);
    if (onViewCreated) {
        onViewCreated(view);
    }
}

} // namespace ov::main
