/*
 * Finds a bush's META_PREFAB key, has the loader instantiate that template and passes on the bush
 * view found on the new object. The callback runs only on success: an unsuitable bush ends the
 * call silently, while a failed load or an object without the view logs a warning.
 */
#include "main/garden/MetaBushViewFactory.h"

#include "engine/core/AssetLoader.h"
#include "engine/core/EngineLog.h"
#include "engine/core/GameObject.h"
#include "main/content/BushSO.h"
#include "main/garden/BushI18NReaderView.h"

#include <utility>

namespace ov::main {

MetaBushViewFactory::MetaBushViewFactory(std::shared_ptr<common::ILocator>, engine::AssetLoader& assets)
    : _assets(assets) {}

void MetaBushViewFactory::CreateAsync(std::shared_ptr<data::IBushEntity> data,
                                      common::Action<std::shared_ptr<adapter::IBushMetaView>> onViewCreated) {
    const auto bush = std::dynamic_pointer_cast<BushSO>(data);
    if (bush == nullptr) {
        return;
    }
    const AssetReference reference = bush->GetAssetReference(data::AssetReferenceType::META_PREFAB);
    if (!reference.has_value() || reference->empty()) {
        return;
    }
    // The lambda owns the callback and does not capture `this`, so it does not depend on the
    // factory still existing when the result comes.
    _assets.InstantiateAsync(
        *reference, [onViewCreated = std::move(onViewCreated)](const engine::InstantiateResult& result) {
            if (!result.Succeeded()) {
                engine::EngineLog::Warning("The garden look '{}' did not load: {}", result.key, result.error);
                return;
            }
            // GetComponent is asked on the template's root, where GardenTemplates::BuildBush adds
            // this view.
            auto* view = result.object->GetComponent<BushI18NReaderView>();
            if (view == nullptr) {
                engine::EngineLog::Warning("The garden look '{}' has no bush view", result.key);
                return;
            }
            if (onViewCreated) {
                onViewCreated(std::dynamic_pointer_cast<BushI18NReaderView>(view->shared_from_this()));
            }
        });
}

} // namespace ov::main
