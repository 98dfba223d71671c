/*
 * Hands out berry views and pick effects, from the pool when it has a spare and otherwise by
 * instantiating an asset. Views share one pool key, while each effect's key comes from its state
 * asset. Views go back through ReleaseView; a newly loaded effect with a controller gets a stop
 * listener that puts it back by itself. Both ways back keep an object only if the pool service
 * already has a pool for that key. Callbacks of a load hold no pointer to the factory, so a load
 * may finish after the factory is gone.
 */
#include "main/level/factory/BerryViewFactory.h"

#include "data/entity/IHaveAssetReference.h"
#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "main/content/AssetReference.h"
#include "main/content/BaseIngredientSO.h"
#include "main/content/BerryStateSO.h"
#include "main/level/view/BerryView.h"
#include "main/level/view/FXSystemController.h"
#include "main/level/view/OVVector3Extensions.h"
#include "util/hash/HashUtil.h"

#include <functional>

namespace ov::main {

namespace {

// Shares ownership with the component's existing shared pointer instead of starting a second
// count. The downcast is static because GetComponent has already settled the type. Null when the
// object has no BerryView.
std::shared_ptr<BerryView> BerryViewOf(engine::GameObject& object) {
    auto* view = object.GetComponent<BerryView>();
    return view != nullptr ? std::static_pointer_cast<BerryView>(view->shared_from_this()) : nullptr;
}

// Pick effects are pooled per state asset.
int EffectKey(const std::shared_ptr<data::IBerryStateEntity>& state) {
    // The key comes from the asset's address, not its content: two states with equal data have
    // different addresses, and a key is meaningful only while its asset stays in memory.
    return static_cast<int>(std::hash<const void*>{}(state.get()));
}

} // namespace

int BerryViewFactory::BERRYVIEW_POOL() {
    static const int key = util::HashUtil::GetStringHash("BerryView");
    return key;
}

BerryViewFactory::BerryViewFactory(engine::Engine& engine) : _engine(engine) {}

void BerryViewFactory::CreateAsync(std::shared_ptr<data::IBerryEntity> data,
                                   common::Action<std::shared_ptr<adapter::IBerryView>> onViewCreated) {
    // A spare view is handed over before this method returns and without looking at data, so
    // callers must be ready for the callback during the call itself.
    if (auto pooled = _poolService->Spawn(BERRYVIEW_POOL())) {
        if (auto view = BerryViewOf(*pooled)) {
            onViewCreated(view);
            return;
        }
    }
    // The cast also gives null for null data, so both cases end here without a callback.
    const auto holder = std::dynamic_pointer_cast<data::IHaveAssetReference<AssetReference>>(data);
    if (holder == nullptr) {
        return;
    }
    const AssetReference reference = holder->GetAssetReference(data::AssetReferenceType::CORE_PREFAB);
    if (!reference.has_value()) {
        return;
    }
    _engine.assets().InstantiateAsync(*reference, [onViewCreated](const engine::InstantiateResult& result) {
        if (!result.Succeeded()) {
            return;
        }
        if (auto view = BerryViewOf(*result.object); view && onViewCreated) {
            onViewCreated(view);
        }
    });
}

// A null view casts to null and is ignored, and a destroyed component is not put back. The cast
// goes sideways from the view interface to the engine component that implements it.
void BerryViewFactory::ReleaseView(std::shared_ptr<adapter::IBerryView> view) {
    auto* component = dynamic_cast<engine::Component*>(view.get());
    if (component != nullptr && !component->IsDestroyed()) {
        _poolService->Release(BERRYVIEW_POOL(), component->gameObject());
    }
}

void BerryViewFactory::StartEffect(engine::GameObject& effect, const glm::vec3& position) {
    effect.transform().SetPosition(position);
    effect.SetActive(true);
    if (auto* controller = effect.GetComponent<FXSystemController>()) {
        controller->Play();
    }
}

void BerryViewFactory::SpawnFX(std::shared_ptr<adapter::IBerryView> berryView,
                               std::shared_ptr<data::IBerryStateEntity> berryState) {
    if (berryView == nullptr || berryState == nullptr) {
        return;
    }
    const auto where = berryView->Position();
    if (!where.has_value()) {
        return;
    }
    // Taken before any load starts, so the effect appears where the berry was at this moment even
    // if the view has since moved or been reused.
    const glm::vec3 position = ToEngineVector3(*where);
    const int key = EffectKey(berryState);
    if (auto pooled = _poolService->Spawn(key)) {
        StartEffect(*pooled, position);
        return;
    }
    const auto state = std::dynamic_pointer_cast<BerryStateSO>(berryState);
    if (state == nullptr || !state->FX().has_value()) {
        return;
    }
    // Weak, so neither a pending load nor a waiting effect keeps the pool alive after the factory
    // has gone.
    std::weak_ptr<PoolService> pool = _poolService;
    _engine.assets().InstantiateAsync(
        *state->FX(), [pool, key, position](const engine::InstantiateResult& result) {
            if (!result.Succeeded()) {
                return;
            }
            if (auto* controller = result.object->GetComponent<FXSystemController>()) {
                // Added once per instance and before the effect is started, so even an early stop
                // is caught. The listener stays on the object: a later run from the pool goes back
                // under the same key without another one.
                controller->OnStopped().Add(common::Action<std::shared_ptr<engine::GameObject>>::From(
                    [pool, key](std::shared_ptr<engine::GameObject> effect) {
                        // Release leaves the active state alone, so the effect must be switched
                        // off here before it is kept. This happens even when the pool no longer
                        // exists.
                        effect->SetActive(false);
                        if (auto service = pool.lock()) {
                            service->Release(key, *effect);
                        }
                    }));
            }
            StartEffect(*result.object, position);
        });
}

std::shared_ptr<data::IHaveIcon>
BerryViewFactory::GetCoreIcon(std::shared_ptr<data::IBerryEntity> berryEntity) {
    // Only a BaseIngredientSO has a storage icon to give; a null berry or another kind of entity
    // yields null.
    const auto ingredient = std::dynamic_pointer_cast<BaseIngredientSO>(berryEntity);
    return ingredient != nullptr ? ingredient->StorageIcon() : nullptr;
}

} // namespace ov::main
