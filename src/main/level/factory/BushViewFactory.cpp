/*
 * Instantiates the bush view and its parts from asset references, with no pooling. The two paths
 * treat their callback differently: the view's callback is kept in the factory and looked up when
 * the load ends, while a part's callback travels with its own load. Many parts can therefore load
 * side by side, but view requests share one slot.
 */
#include "main/level/factory/BushViewFactory.h"

#include "data/entity/IHaveAssetReference.h"
#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "main/content/AssetReference.h"
#include "main/level/view/BushView.h"

namespace ov::main {

BushViewFactory::BushViewFactory(engine::Engine& engine) : _engine(engine) {}

void BushViewFactory::CreateAsync(std::shared_ptr<data::IBushEntity> data,
                                  common::Action<std::shared_ptr<adapter::IBushView>> onViewCreated) {
    // Stored before the checks, so a call that ends early still replaces the previous callback.
    _onViewCreated = std::move(onViewCreated);
    const auto holder = std::dynamic_pointer_cast<data::IHaveAssetReference<AssetReference>>(data);
    if (holder == nullptr) {
        return;
    }
    const AssetReference reference = holder->GetAssetReference(data::AssetReferenceType::CORE_PREFAB);
    if (!reference.has_value()) {
        return;
    }
    // The callback lives in the factory, so the load must find the factory again. A weak pointer
    // lets it be destroyed meanwhile, and the result is then ignored. The factory must be owned by
    // a shared pointer, or this is empty from the start.
    std::weak_ptr<BushViewFactory> weak = weak_from_this();
    _engine.assets().InstantiateAsync(*reference, [weak](const engine::InstantiateResult& result) {
        auto self = weak.lock();
        if (self == nullptr || !result.Succeeded() || !self->_onViewCreated) {
            return;
        }
        auto* view = result.object->GetComponent<BushView>();
        if (view != nullptr) {
            self->_onViewCreated(std::static_pointer_cast<BushView>(view->shared_from_this()));
        }
    });
}

void BushViewFactory::CreateBushPartAsyncErased(std::shared_ptr<PartHolder> assetReference,
                                                std::type_index objectType,
                                                common::Action<std::shared_ptr<void>> onCreate) {
    if (assetReference == nullptr) {
        return;
    }
    const PartReference reference = assetReference->GetAssetReference(data::AssetReferenceType::CONSTRUCTOR);
    if (!reference.has_value()) {
        return;
    }
    _engine.assets().InstantiateAsync(
        *reference, [objectType, onCreate](const engine::InstantiateResult& result) {
            // The part leaves as a void pointer, so the receiver has to cast it back. The type
            // check ensures that only a request for a GameObject gets one. Nothing here uses the
            // factory, so it need not outlive the load.
            if (result.Succeeded() && objectType == typeid(engine::GameObject) && onCreate) {
                onCreate(result.object->shared_from_this());
            }
        });
}

} // namespace ov::main
