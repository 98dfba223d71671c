/*
 * Keeps the chosen bush key across scene loads and shows that bush in the viewer. The two roles
 * meet through a shared slot: a carrying loader enters itself there in Start, and a creating
 * loader's Start reads the key from it, so the carrier has to start first. Assembly reports back
 * through OnBushReady, which both the first build and Regenerate use.
 */
#include "main/level/viewer/TestBushLoader.h"

#include "businesslogic/service/ISceneLoadingService.h"
#include "common/log/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "main/level/generator/BushGeneratorController.h"
#include "main/level/touch/FingerUpdate.h"
#include "main/level/touch/TouchEventsObserver.h"
#include "main/level/view/BushView.h"
#include "main/level/view/CameraController.h"
#include "main/level/viewer/BushAssembly.h"

namespace ov::main {

namespace {

// Weak, so the slot does not keep a loader alive.
std::weak_ptr<engine::Component>& InstanceSlot() {
    static std::weak_ptr<engine::Component> instance;
    return instance;
}

} // namespace

TestBushLoader* TestBushLoader::Instance() {
    auto instance = InstanceSlot().lock();
    // A destroyed component may still be held by a shared pointer, so a successful lock is not
    // enough. The cast holds because Start puts nothing but a TestBushLoader in the slot.
    return instance != nullptr && !instance->IsDestroyed() ? static_cast<TestBushLoader*>(instance.get())
                                                           : nullptr;
}

void TestBushLoader::Start() {
    if (!isCreating) {
        if (Instance() == nullptr) {
            // The first carrier wins; a later one leaves the slot and its key as they are.
            InstanceSlot() = weak_from_this();
            gameObject().engine().DontDestroyOnLoad(gameObject());
        }
        return;
    }
    TestBushLoader* source = Instance();
    if (source == nullptr || source->bush.empty()) {
        common::Log::warning("TestBushLoader: no bush to show");
        return;
    }
    if (auto* fingers = gameObject().GetComponent<FingerUpdate>()) {
        _touches = std::make_shared<TouchEventsObserver>(*fingers);
        _touches->OnPointerMove().Add(
            common::Action<data::OVVector3>::From(*this, [this](data::OVVector3 delta) {
                if (BushView* view = CreatedBush()) {
                    view->PointerMoveHandler(delta);
                }
            }));
    }
    // A bush that arrives after this loader is gone has no one to show it.
    BushAssembly::Start(
        gameObject().engine(), source->bush,
        [this, lifetime = LifetimeToken()](BushView& view) {
            if (lifetime.expired()) {
                view.gameObject().engine().Destroy(view.gameObject());
                return;
            }
            OnBushReady(view);
        },
        [](const std::string& reason) { common::Log::warning("TestBushLoader: " + reason); });
}

void TestBushLoader::OnBushReady(BushView& view) {
    // Held weakly: the bush may be destroyed on its own, and CreatedBush then gives null, which
    // drags and Regenerate take as nothing to do.
    _created = view.weak_from_this();
    if (auto* framing = gameObject().GetComponent<CameraController>()) {
        framing->AdjustCameraOnTransform(view.gameObject().GetComponent<BushGeneratorController>()->Bounds(),
                                         view.transform());
    }
}

void TestBushLoader::OnDestroy() {
    _touches.reset();
    // A creating loader or a second carrier also passes here, and must not clear the slot of the
    // real Instance.
    if (InstanceSlot().lock().get() == this) {
        InstanceSlot().reset();
    }
}

BushView* TestBushLoader::CreatedBush() const {
    auto created = _created.lock();
    return created != nullptr && !created->IsDestroyed() ? static_cast<BushView*>(created.get()) : nullptr;
}

void TestBushLoader::Regenerate() {
    BushView* view = CreatedBush();
    if (view == nullptr) {
        return;
    }
    BushAssembly::Regenerate(
        *view, ov::base::OwnerBound(*this, [this](BushView& rebuilt) { OnBushReady(rebuilt); }));
}

void TestBushLoader::LoadMainMenu() {
    gameObject().engine().scenes().LoadSceneAsync(businesslogic::ISceneLoadingService::MAIN_MENU_SCENE);
}

void TestBushLoader::LoadTestBush(const std::string& bushTemplate) {
    if (TestBushLoader* instance = Instance()) {
        // The key goes on the Instance before the load, because the new scene's creating loader
        // reads it from there, not from this one.
        instance->bush = bushTemplate;
    }
    gameObject().engine().scenes().LoadSceneAsync(BUSH_VIEWER_SCENE);
}

void TestBushLoader::LoadShaderTest() {
    gameObject().engine().scenes().LoadSceneAsync(SHADER_TEST_SCENE);
}

} // namespace ov::main
