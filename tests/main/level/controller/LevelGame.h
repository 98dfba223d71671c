#pragma once

#include "businesslogic/context/IAppContext.h"
#include "businesslogic/service/ISceneLoadingService.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ApplicationServices.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "main/app/AppController.h"
#include "main/app/GameBootstrap.h"
#include "main/app/ReturningPlayerSave.h"
#include "main/app/SceneLoadingService.h"
#include "main/level/controller/LevelController.h"
#include "main/level/controller/LevelScene.h"
#include "main/level/controller/LevelStart.h"
#include "main/menu/MainMenuController.h"
#include "main/menu/PictureLibrary.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace ov::main::testing {

// The real game on an engine with the platform's systems but no video: the clock steps 1/60 s per frame,
// the data folder is a fresh temporary one holding a returning player's save (the tutorial passed, the
// consents given), and the first scene load (the garden) is waited out.
class LevelGame {
public:
    static constexpr std::int64_t FRAME_MICROS = 16667;
    static constexpr int BLUEBERRY_BUSH = 101;

    // A test about the tutorial or the consents starts from a new player's first run instead.
    explicit LevelGame(bool returningPlayer = true) {
        static std::atomic<int> counter{0};
        _dataDir = std::filesystem::temp_directory_path() /
                   ("orvanta-level-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_dataDir);
        std::filesystem::create_directories(_dataDir);
        engine.time().SetClock([this] { return _clockMicros; });
        engine.application().SetDataPath(_dataDir.string());
        engine.AddSystem(std::make_unique<engine::PhysicsSystem>());
        engine.AddSystem(std::make_unique<engine::TweenSystem>());
        engine.AddSystem(std::make_unique<engine::RenderSystem>(nullptr)).SetScreen(engine::ScreenInfo{});
        engine.AddSystem(engine::AudioSystem::Create(engine, false));
        engine.AddSystem(std::make_unique<engine::UISystem>());
        engine.AddSystem(std::make_unique<engine::InputSystem>(engine));

        GameBootstrap::RegisterScenes(engine);
        LevelScene::Register(engine, {});
        GameContent content = GameBootstrap::LoadContent(engine);
        if (returningPlayer) {
            WriteReturningPlayerSave(content, _dataDir);
        }
        app = &GameBootstrap::CreateApplication(engine, std::move(content));
        menu = app->gameObject().GetComponent<MainMenuController>();
        if (menu == nullptr) {
            menu = &MainMenuController::Create(app->gameObject(), *PictureLibrary::ForEngine(engine));
        }
        RunUntil([this] {
            return engine.scenes().ActiveSceneIndex() == engine::BuildIndex::GARDEN && !Loading();
        });
    }

    ~LevelGame() {
        std::error_code ignored;
        std::filesystem::remove_all(_dataDir, ignored);
    }

    void RunFrame() {
        _clockMicros += FRAME_MICROS;
        engine.RunOneFrame();
    }

    // Runs frames until the condition holds; fails the test after maxFrames.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 60 * 600) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition()) {
                return true;
            }
            RunFrame();
        }
        ADD_FAILURE() << "the condition was not reached in " << maxFrames << " frames";
        return false;
    }

    void RunSeconds(double seconds) {
        const auto frames = static_cast<int>(seconds * 1e6 / static_cast<double>(FRAME_MICROS));
        for (int i = 0; i < frames; ++i) {
            RunFrame();
        }
    }

    bool Loading() const {
        const auto* loader = engine.FindObjectOfType<SceneLoadingService>(true);
        return loader != nullptr && loader->IsLoading();
    }

    const std::shared_ptr<common::ILocator>& AppLocator() const { return app->AppLocator(); }

    // Starts the level of the garden's first bush of that identity and waits until the countdown runs.
    LevelController& StartLevel(int bushID = BLUEBERRY_BUSH) {
        LevelStart::Load(*AppLocator(), bushID);
        RunUntil([this] {
            LevelController* level = LevelScene::Find(engine);
            return level != nullptr && !Loading() && level->GetPhase() != LevelController::Phase::LOADING;
        });
        return *LevelScene::Find(engine);
    }

    void BackToGarden() {
        LevelScene::Find(engine)->OpenMainMenu();
        RunUntil([this] {
            return engine.scenes().ActiveSceneIndex() == engine::BuildIndex::GARDEN && !Loading();
        });
    }

    engine::Engine engine;
    AppController* app = nullptr;
    MainMenuController* menu = nullptr;

private:
    std::filesystem::path _dataDir;
    std::int64_t _clockMicros = 0;
};

} // namespace ov::main::testing
