/*
 * Instantiates a bush template asynchronously, checks that the result is a bush with a generator,
 * and has that generator fill it. Start ends in Regenerate, so a first build and a later rebuild
 * take the same path to onReady.
 */
#include "main/level/viewer/BushAssembly.h"

#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "main/level/generator/BushGeneratorController.h"
#include "main/level/view/BushView.h"

#include <glm/gtc/quaternion.hpp>

namespace ov::main {

void BushAssembly::Start(engine::Engine& engine, const std::string& templateKey, ReadyCallback onReady,
                         std::function<void(const std::string& reason)> onFailure) {
    // The callback captures copies because it may run after Start has returned. Both functions
    // must be callable, as neither is tested before use.
    engine.assets().InstantiateAsync(
        templateKey, [templateKey, onReady, onFailure](const engine::InstantiateResult& result) {
            if (!result.Succeeded()) {
                onFailure("the template \"" + templateKey + "\" could not be loaded: " + result.error);
                return;
            }
            auto* bush = result.object->GetComponent<BushView>();
            if (bush == nullptr || bush->gameObject().GetComponent<BushGeneratorController>() == nullptr) {
                // The unsuitable object is already in the scene, so it is removed before the
                // failure is reported.
                result.object->engine().Destroy(*result.object);
                onFailure("the template \"" + templateKey + "\" is not a bush with a generator");
                return;
            }
            bush->SetInitialPosition();
            Regenerate(*bush, onReady);
        });
}

void BushAssembly::Regenerate(BushView& bush, ReadyCallback onReady) {
    auto* generator = bush.gameObject().GetComponent<BushGeneratorController>();
    // Without a generator the call ends here and onReady is not called.
    if (generator == nullptr) {
        return;
    }
    // Upright at the origin again, so the new bounds are the bush's own.
    bush.transform().SetPosition(glm::vec3(0.0f));
    bush.transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    generator->GenerateInEditor(common::Action<>::From(bush, [&bush, onReady] { onReady(bush); }));
}

} // namespace ov::main
