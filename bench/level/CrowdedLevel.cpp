/*
 * Boots the real game into one level with altered pacing and holds it in a steady crowd, ready for
 * frame measurements. The shipped content is read through a source that rewrites one settings
 * file. The engine then runs until the bush is full, and a fixed stretch of extra frames lets the
 * mix of berry states settle. Queries look the level up afresh on every call, because it can be
 * absent while scenes load. Startup is kept apart from the constructor so that a start that fails
 * half-way is torn down by the same routine as a finished run.
 */
#include "CrowdedLevel.h"

#include "businesslogic/emitter/ICounterService.h"
#include "engine/audio/AudioSystem.h"
#include "engine/automation/CommandLine.h"
#include "engine/core/ApplicationServices.h"
#include "engine/core/AssetLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/BackendFactory.h"
#include "engine/platform/gl/GlBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "main/app/GameBootstrap.h"
#include "main/app/SceneLoadingService.h"
#include "main/content/ContentLoader.h"
#include "main/level/controller/LevelAutomation.h"
#include "main/level/controller/LevelController.h"
#include "main/level/controller/LevelScene.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <utility>

namespace ov::bench {

namespace {

using Json = nlohmann::json;

// The pacing is found by this type, while the quota override in Start goes by BUSH_ID, so the two
// have to mean the same bush.
constexpr const char* BUSH_TYPE = "BLUE0";
// Far beyond a real level's quota, so the emitter never runs out while frames are measured; a real level
// of the largest bush emits 30 in all.
constexpr int QUOTA = 400;
// Fast enough to fill the gap a fallen berry leaves within a few frames.
constexpr float DELAY_MIN = 0.05f;
constexpr float DELAY_MAX = 0.1f;
// A berry lives about nine seconds from flower to fall: after this long the crowd is a steady mix.
constexpr double SETTLE_SECONDS = 12.0;
constexpr int FRAMES_PER_SECOND = 60;
// 60 * 60 = 3600 frames before a start counts as failed.
constexpr int MAX_START_FRAMES = 60 * FRAMES_PER_SECOND;

// Returns a reference into the list, so the caller can edit the entry in place. An object without
// the key reads as an empty string and is passed over.
Json& FindEntry(Json& list, const std::string& key, const std::string& value, const char* file) {
    for (Json& entry : list) {
        if (entry.value(key, std::string()) == value) {
            return entry;
        }
    }
    throw std::runtime_error(std::string(file) + " has no entry with " + key + " \"" + value + "\"");
}

// The shipped content, except that the bench's bush gets a single pacing band that lets BERRIES_ON_BUSH
// berries stand on it at once (its quota, beyond what content files may say, is set once loaded).
main::ContentLoader::FileSource CrowdedContent(const std::filesystem::path& folder) {
    const auto files = main::ContentLoader::DirectorySource(folder);
    // The source is captured by value because the returned function outlives this call.
    return [files](const std::string& name) -> std::optional<std::string> {
        std::optional<std::string> text = files(name);
        if (!text) {
            return text;
        }
        if (name == main::ContentLoader::EMITTING_DELAY_SETTINGS_FILE) {
            // A missing bushes file becomes an empty object, so the at() below throws instead of
            // the bench running on unchanged pacing.
            Json bushes = Json::parse(files(main::ContentLoader::BUSHES_FILE).value_or("{}"));
            // Pacing entries are referred to by name, so the bush has to be read first to learn
            // which one to replace. Another bush naming the same entry would get the altered
            // pacing too.
            const std::string pacing =
                FindEntry(bushes.at("bushes"), "_bushType", BUSH_TYPE, main::ContentLoader::BUSHES_FILE)
                    .at("_emittingDelaySettingsSO")
                    .get<std::string>();
            Json settings = Json::parse(*text);
            // Replaces the whole array, so none of the shipped bands remain. The single band's
            // count is 401, one above the quota of 400.
            FindEntry(settings.at("settings"), "name", pacing, name.c_str())["_emittingDelaySettings"] =
                Json::array({{{"count", QUOTA + 1},
                              {"rules", Json::array({{{"maxItemsAtOnce", CrowdedLevel::BERRIES_ON_BUSH},
                                                      {"delayMin", DELAY_MIN},
                                                      {"delayMax", DELAY_MAX}}})}}});
            return settings.dump();
        }
        return text;
    };
}

} // namespace

CrowdedLevel::CrowdedLevel(const std::string& backendKind) {
    // Together with the process id, the counter gives each level its own directory, even when
    // several are built in one process.
    static std::atomic<int> counter{0};
    _dataDir = std::filesystem::temp_directory_path() /
               ("orvanta-bench-level-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a directory left by an earlier run could still be there with its
    // saved data.
    std::filesystem::remove_all(_dataDir);
    std::filesystem::create_directories(_dataDir);
    try {
        Start(backendKind);
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the cleanup has to
        // be called here.
        Shutdown();
        throw;
    }
}

void CrowdedLevel::Start(const std::string& backendKind) {
    _backend = engine::CreateBackend(backendKind);
    _engine = std::make_unique<engine::Engine>();
    // Set before the backend and the application are created, so both come up with the temporary
    // directory already in place.
    _engine->application().SetDataPath(_dataDir.string());
    _backend->Create(*_engine);
    engine::AddPlatformSystems(*_engine, *_backend);

    const std::filesystem::path contentFolder = std::filesystem::path(_engine->assets().Root()) / "content";
    main::GameContent content = main::ContentLoader(CrowdedContent(contentFolder)).Load();
    // Has to come before the content is moved into CreateApplication below.
    for (const auto& bush : content.bushes) {
        if (bush->EntityID() == BUSH_ID) {
            bush->OverrideCounts(QUOTA, QUOTA);
        }
    }
    main::GameBootstrap::RegisterScenes(*_engine);
    main::GameBootstrap::CreateApplication(*_engine, std::move(content), BUSH_ID);
    _loop = std::make_unique<engine::GameLoop>(*_engine, *_backend);

    RunUntil("the level to fill its bush", MAX_START_FRAMES, [this] { return IsPicking() && IsFull(); });
    // 12 s * 60 = 720 frames, run after the bush first fills.
    for (int frame = 0; frame < static_cast<int>(SETTLE_SECONDS * FRAMES_PER_SECOND); ++frame) {
        RunFrame();
    }
    // Settling also emits berries, so this catches a used-up quota as well as a change of phase.
    if (!IsPicking()) {
        throw std::runtime_error("the level ended while its crowd settled");
    }
}

CrowdedLevel::~CrowdedLevel() {
    Shutdown();
}

// Copes with a start that stopped at any step, since members not yet made are still null. The loop
// was built on the engine and the backend, so it is released first.
void CrowdedLevel::Shutdown() {
    if (_engine != nullptr) {
        _engine->Quit();
        if (_backend != nullptr) {
            _backend->Destroy(*_engine);
        }
    }
    _loop.reset();
    _engine.reset();
    _backend.reset();
    // Runs from the destructor and from a catch block, where an exception about a leftover file
    // would end the program or hide the original error.
    std::error_code ignored;
    std::filesystem::remove_all(_dataDir, ignored);
}

void CrowdedLevel::RunFrame() {
    _loop->RunOneFrame();
}

// Null unless the level scene is active and loading has finished, so callers have to test the
// result. The scene index alone is not enough, as the loading service can still be busy; having no
// such service counts as not loading.
main::LevelController* CrowdedLevel::Level() const {
    if (_engine->scenes().ActiveSceneIndex() != engine::BuildIndex::LEVEL) {
        return nullptr;
    }
    const auto* loading = _engine->FindObjectOfType<main::SceneLoadingService>(true);
    if (loading != nullptr && loading->IsLoading()) {
        return nullptr;
    }
    return main::LevelScene::Find(*_engine);
}

// An absent level or counter service reads as 0 berries, which keeps the start-up wait going.
int CrowdedLevel::BerriesOnBush() const {
    const main::LevelController* level = Level();
    return level == nullptr || level->CounterService() == nullptr ? 0
                                                                  : level->CounterService()->ActiveCount();
}

// Turns false once 400 berries have been emitted, even in the picking phase, because the crowd can
// no longer be refilled. The phase is tested before the counter service is used.
bool CrowdedLevel::IsPicking() const {
    const main::LevelController* level = Level();
    return level != nullptr && level->GetPhase() == main::LevelController::Phase::PICKING &&
           level->CounterService()->EmittedCount() < QUOTA;
}

bool CrowdedLevel::IsFull() const {
    return BerriesOnBush() >= BERRIES_ON_BUSH;
}

// Berries in any other state are left out, so the three numbers can add up to less than the number
// of berries listed. Without a level all three are 0.
CrowdedLevel::StateMix CrowdedLevel::States() {
    StateMix mix;
    const main::LevelController* level = Level();
    if (level == nullptr) {
        return mix;
    }
    for (const auto& berry : main::LevelAutomation::Berries(*_engine, *level)) {
        switch (berry.state) {
        case data::BerryStateType::FLOWER:
            ++mix.flowers;
            break;
        case data::BerryStateType::READY:
            ++mix.ripe;
            break;
        case data::BerryStateType::ROTTEN:
            ++mix.rotten;
            break;
        default:
            break;
        }
    }
    return mix;
}

engine::RenderSystem& CrowdedLevel::Renderer() const {
    return *_engine->GetSystem<engine::RenderSystem>();
}

// The condition is tested before each frame, so one that already holds costs no frame at all.
void CrowdedLevel::RunUntil(const char* what, int maxFrames, const std::function<bool()>& condition) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) {
            return;
        }
        RunFrame();
    }
    throw std::runtime_error(std::string("waited ") + std::to_string(maxFrames) + " frames for " + what);
}

} // namespace ov::bench
