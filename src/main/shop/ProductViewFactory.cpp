/*
 * Makes the shop item for a product: its content picks the template, its item type picks the list,
 * and the view component found on the new object goes to the callback. The shop window must
 * already be registered with the meta view factory, because its containers become the item's
 * parent. Everything happens inside the call.
 */
#include "main/shop/ProductViewFactory.h"

#include "adapter/window/WindowActions.h"
#include "data/entity/IBushEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "main/audio/ButtonSoundController.h"
#include "main/content/ProductSO.h"
#include "main/shop/LockedItemView.h"
#include "main/shop/ShopView.h"

#include <stdexcept>
#include <utility>

namespace ov::main {

void ProductViewFactory::CreateAsync(std::shared_ptr<data::IProductEntity> data,
                                     common::Action<std::shared_ptr<adapter::IProductView>> onViewCreated) {
    const auto product = std::dynamic_pointer_cast<ProductSO>(data);
    if (metaViewFactory == nullptr) {
        throw std::logic_error("ProductViewFactory: no meta view factory");
    }
    const auto shop = metaViewFactory->GetView<ShopView>();
    // Unlike a recipe without a template, a product that cannot be placed is an error: the call
    // throws and the callback is not run.
    if (product == nullptr || shop == nullptr || !product->MetaView()) {
        throw std::invalid_argument("ProductViewFactory: the product has no list item in the shop");
    }
    const auto found = templates.find(*product->MetaView());
    if (found == templates.end()) {
        throw std::invalid_argument("ProductViewFactory: no template " + *product->MetaView());
    }
    // The kind of item decides both the parent list and, further down, whether a bush view is
    // accepted.
    const bool isBush = std::dynamic_pointer_cast<data::IBushEntity>(product->Item()) != nullptr;
    engine::Transform* parent = isBush ? shop->bushesContainer : shop->ingredientsContainer;
    engine::GameObject& item = found->second(*parent);
    item.transform().SetParent(parent, false);
    item.transform().SetLocalScale(glm::vec3(1.0f));
    item.SetName(ENTRY_PREFIX + product->Name());
    if (clickSound) {
        ButtonSoundController::AddToButtons(item, clickSound);
    }
    std::shared_ptr<adapter::IProductView> view;
    // The locked view is tested first and for either kind of product, since a locked item can
    // stand in both lists. If no component matches, the callback receives null.
    if (auto* locked = item.GetComponent<LockedItemView>()) {
        // The view factory is a component of this object: it lives as long as the item's scene.
        locked->SetOnLockedClick(common::Action<>::From(
            *this, [views = metaViewFactory] { adapter::ShowWarning(*views, "notready"); }));
        view = std::dynamic_pointer_cast<adapter::IProductView>(locked->shared_from_this());
    } else if (auto* bushView = item.GetComponent<BushProductView>(); isBush && bushView != nullptr) {
        view = std::dynamic_pointer_cast<adapter::IProductView>(bushView->shared_from_this());
    } else if (auto* ingredientView = item.GetComponent<IngredientProductView>()) {
        view = std::dynamic_pointer_cast<adapter::IProductView>(ingredientView->shared_from_this());
    }
    // The text source is set before the callback, because ProductView::UpdateData shows the raw
    // title key without one. A null view simply fails this cast.
    if (auto reader = std::dynamic_pointer_cast<I18nReaderView>(view)) {
        reader->SetDataSource(metaViewFactory->GetDataSource());
    }
    // The item is already active when the callback receives its view, in contrast to recipe
    // entries, which are handed over inactive.
    item.SetActive(true);
    if (onViewCreated) {
        onViewCreated(view);
    }
}

} // namespace ov::main
