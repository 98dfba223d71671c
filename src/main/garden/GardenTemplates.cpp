#include "main/garden/GardenTemplates.h"

#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "main/content/GameContent.h"
#include "main/garden/BushI18NReaderView.h"
#include "main/level/view/BushView.h"
#include "main/level/viewer/BushAssembly.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace ov::main {

engine::GameObject& GardenTemplates::BuildBush(engine::Engine& engine, const GardenViewSettings& settings,
                                               const std::string& name, const std::string& levelTemplateKey) {
    engine::GameObject& root = engine.CreateObject(name);
    root.AddComponent<BushI18NReaderView>();
    // One box for the whole bush, so a tap anywhere on it counts, also before its parts have come.
    auto& tapBox = root.AddComponent<engine::BoxCollider>();
    tapBox.SetSize(settings.bushTapSize);
    tapBox.SetCenter({0.0f, settings.bushTapSize.y * 0.5f, 0.0f});

    const std::weak_ptr<engine::GameObject> weakRoot = root.weak_from_this();
    const float scale = settings.bushScale;
    BushAssembly::Start(
        engine, levelTemplateKey,
        [weakRoot, scale](BushView& bush) {
            const auto owner = weakRoot.lock();
            if (owner == nullptr || owner->IsDestroyed()) {
                bush.gameObject().engine().Destroy(bush.gameObject());
                return;
            }
            bush.transform().SetParent(&owner->transform(), false);
            bush.transform().SetLocalPosition(glm::vec3(0.0f));
            bush.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            bush.transform().SetLocalScale(glm::vec3(scale));
        },
        [levelTemplateKey](const std::string& reason) {
            engine::EngineLog::Warning("The garden look of '{}' has no bush: {}", levelTemplateKey, reason);
        });
    return root;
}

void GardenTemplates::Register(engine::AssetLoader& loader, const GardenViewSettings& settings,
                               const GameContent& content) {
    for (const auto& bush : content.bushes) {
        const auto metaKey = bush->GetAssetReference(data::AssetReferenceType::META_PREFAB);
        const auto levelKey = bush->GetAssetReference(data::AssetReferenceType::CORE_PREFAB);
        if (!metaKey.has_value() || !levelKey.has_value()) {
            continue;
        }
        loader.RegisterTemplate(*metaKey,
                                [settings, name = bush->Name(),
                                 levelKey = *levelKey](engine::Engine& engine) -> engine::GameObject& {
                                    return BuildBush(engine, settings, name, levelKey);
                                });
    }
}

} // namespace ov::main
