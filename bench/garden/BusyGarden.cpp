/*
 * Runs a complete game session in a temporary data folder and steps it frame by frame. Start
 * writes a save, composes the game on top of it, then turns frames through RunUntil until the
 * bushes are placed and, if asked for, the card is open. Shutdown undoes all of this, both from
 * the destructor and after a start that failed halfway.
 */
#include "BusyGarden.h"

#include "GardenSave.h"

#include "adapter/garden/GardenAdapter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/automation/CommandLine.h"
#include "engine/core/ApplicationServices.h"
#include "engine/core/AssetLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/BackendFactory.h"
#include "engine/platform/gl/GlBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "main/app/GameBootstrap.h"
#include "main/app/SceneLoadingService.h"
#include "main/garden/BushI18NReaderView.h"
#include "main/meta/MetaController.h"
#include "main/meta/MetaScene.h"

#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <utility>

namespace ov::bench {

namespace {

constexpr int MAX_START_FRAMES = 60 * 60;

} // namespace

// The process id keeps parallel runs apart and the counter separates several gardens in one
// process, so none deletes another's folder.
BusyGarden::BusyGarden(const std::string& backendKind, bool openTheCard) {
    static std::atomic<int> counter{0};
    _dataDir = std::filesystem::temp_directory_path() /
               ("orvanta-bench-garden-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(_dataDir);
    try {
        Start(backendKind, openTheCard);
    } catch (...) {
        // The destructor does not run when the constructor throws, so the partly started game and
        // its folder are cleaned up here before the exception goes on.
        Shutdown();
        throw;
    }
}

void BusyGarden::Start(const std::string& backendKind, bool openTheCard) {
    _backend = engine::CreateBackend(backendKind);
    _engine = std::make_unique<engine::Engine>();
    _engine->application().SetDataPath(_dataDir.string());
    _backend->Create(*_engine);
    engine::AddPlatformSystems(*_engine, *_backend);

    // The content comes first because the save is built from its entity IDs. CreateApplication
    // takes it by move, so it must not be read after that call.
    main::GameContent content = main::GameBootstrap::LoadContent(*_engine);
    WriteGardenSave(_dataDir, content, BUSHES, SECONDS_TO_FULL, _engine->time().UtcNowTicks());
    main::GameBootstrap::RegisterScenes(*_engine);
    main::GameBootstrap::CreateApplication(*_engine, std::move(content));
    _loop = std::make_unique<engine::GameLoop>(*_engine, *_backend);

    RunUntil("every bush on its slot", MAX_START_FRAMES, [this] { return IsAssembled(); });
    if (!openTheCard) {
        return;
    }
    const auto garden = main::MetaScene::Find(*_engine)->GetAdapter<adapter::GardenAdapter>();
    const auto first = main::MetaScene::Find(*_engine)
                           ->Locator()
                           ->Get<businesslogic::IAppContext>()
                           ->GetMetaContext()
                           ->Garden()
                           ->BushesMetaData()
                           .At(0);
    garden->GetBush(first)->View()->Click();
    RunUntil("the card to open", 60, [garden] { return garden->BushCard() != nullptr; });
}

BusyGarden::~BusyGarden() {
    Shutdown();
}

// A failed start can leave any of the pointers null, hence the checks. The backend's Destroy takes
// the engine, so it runs before either is released, and the loop, built on both, goes first.
void BusyGarden::Shutdown() {
    if (_engine != nullptr) {
        _engine->Quit();
        if (_backend != nullptr) {
            _backend->Destroy(*_engine);
        }
    }
    _loop.reset();
    _engine.reset();
    _backend.reset();
    // The error code overload keeps a failed delete from throwing out of the destructor or
    // replacing the exception of a failed start.
    std::error_code ignored;
    std::filesystem::remove_all(_dataDir, ignored);
}

void BusyGarden::RunFrame() {
    _loop->RunOneFrame();
}

void BusyGarden::RunUntil(const char* what, int maxFrames, const std::function<bool()>& condition) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) {
            return;
        }
        RunFrame();
    }
    throw std::runtime_error(std::string("the garden bench waited in vain for ") + what);
}

bool BusyGarden::IsGardenOpen() const {
    if (_engine->scenes().ActiveSceneIndex() != engine::BuildIndex::GARDEN) {
        return false;
    }
    const auto* loading = _engine->FindObjectOfType<main::SceneLoadingService>(true);
    return (loading == nullptr || !loading->IsLoading()) && main::MetaScene::Find(*_engine) != nullptr;
}

// A view counts only once its transform has a parent: with six views of which five are parented
// the sum is 5, and the wait goes on.
bool BusyGarden::IsAssembled() const {
    if (!IsGardenOpen()) {
        return false;
    }
    int assembled = 0;
    for (const main::BushI18NReaderView* bush : _engine->FindObjectsOfType<main::BushI18NReaderView>()) {
        assembled += bush->transform().Parent() != nullptr ? 1 : 0;
    }
    return assembled >= BUSHES;
}

// Gives 0 when no garden scene is found, and a bush without a presenter counts as not running, so
// a caller that compares with BUSHES sees either as a shortfall.
int BusyGarden::CountingDown() const {
    const main::MetaController* meta = main::MetaScene::Find(*_engine);
    if (meta == nullptr) {
        return 0;
    }
    int counting = 0;
    for (const auto& [id, bush] :
         meta->Locator()->Get<businesslogic::IAppContext>()->GetMetaContext()->Garden()->BushesMetaData()) {
        const auto presenter = meta->GetAdapter<adapter::GardenAdapter>()->GetBush(bush);
        counting += presenter != nullptr && presenter->Model()->RestoringTimeDiff() > 0.0 ? 1 : 0;
    }
    return counting;
}

engine::RenderSystem& BusyGarden::Renderer() const {
    return *_engine->GetSystem<engine::RenderSystem>();
}

} // namespace ov::bench
