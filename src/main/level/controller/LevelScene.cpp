/*
 * Registers the level scene's build function and, when the scene is loaded, puts its objects
 * together. Build works in dependency order: camera first, then the ground, the screen with its
 * sounds, and last the object whose components drive the level. The screen comes before the
 * controller because the controller takes it as its UI locator, and the result button is wired at
 * the end, once both exist.
 */
#include "main/level/controller/LevelScene.h"

#include "businesslogic/service/ISceneLoadingService.h"
#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "main/audio/AudioSoundSO.h"
#include "main/audio/ButtonSoundController.h"
#include "main/audio/SceneMusicAutoPlayController.h"
#include "main/level/controller/LevelController.h"
#include "main/level/touch/BerryTouchTolerance.h"
#include "main/level/touch/DragThresholdTweaker.h"
#include "main/level/ui/LevelUiBuilder.h"
#include "main/level/ui/UIGameOver.h"
#include "main/level/view/CameraController.h"
#include "main/level/view/LevelViewSettings.h"
#include "main/level/viewer/BushStage.h"
#include "main/menu/PictureLibrary.h"

#include <utility>

namespace ov::main {

void LevelScene::Register(engine::Engine& engine, SoundLookup sounds, common::LocatorSource appLocator,
                          std::shared_ptr<data::ITutorialEntity> tutorialSettings) {
    // The lambda owns its copies of the lookup, the locator source and the tutorial settings,
    // because it runs long after Register has returned and may run again for a later load.
    engine.scenes().RegisterScene(businesslogic::ISceneLoadingService::LEVEL_SCENE, "level",
                                  [sounds = std::move(sounds), appLocator = std::move(appLocator),
                                   tutorialSettings = std::move(tutorialSettings)](engine::Engine& e) {
                                      Build(e, sounds, appLocator, tutorialSettings);
                                  });
}

LevelController& LevelScene::Build(engine::Engine& engine, const SoundLookup& sounds,
                                   const common::LocatorSource& appLocator,
                                   const std::shared_ptr<data::ITutorialEntity>& tutorialSettings) {
    // The level's view templates are registered by the start-up; the ground is one of them.
    const LevelViewSettings settings = LevelViewSettings::Load(engine.assets().Root());

    engine::Camera& camera = BushStage::CreateCameraAndSun(engine);

    // The callback is empty because nothing later in Build needs the ground object.
    engine.assets().InstantiateAsync(settings.ground.key, [](const engine::InstantiateResult&) {});

    // An empty lookup yields null for each sound, so the level can be built without audio. The
    // lambda borrows the caller's lookup and must not outlive this call.
    const auto sound = [&sounds](const char* name) { return sounds ? sounds(name) : nullptr; };
    engine::GameObject& ui =
        LevelUiBuilder::Create(engine, PictureLibrary::ForEngine(engine),
                               {sound(COUNTDOWN_TICK_SOUND), sound(COUNTDOWN_GO_SOUND), sound(RESULT_SOUND)});

    // Needs the finished screen, since it works on the buttons found there.
    ButtonSoundController::AddToButtons(ui, sound(ButtonSoundController::CLICK_SOUND));

    engine::GameObject& object = engine.CreateObject(CONTROLLER_OBJECT_NAME);
    object.AddComponent<DragThresholdTweaker>();
    // The level controller expects a CameraController on its own object, so this one is added
    // first, with its camera already set.
    object.AddComponent<CameraController>().mainCamera = &camera;
    LevelController& controller = object.AddComponent<LevelController>(ui, appLocator, tutorialSettings);
    // The berries are fetched anew on each query, so the tolerance follows the bush as it changes.
    // Capturing the controller by reference relies on both components sharing one object.
    object.AddComponent<BerryTouchTolerance>().SetBerries([&controller] { return controller.BerryViews(); });
    // The cast gives null for a missing sound or one of another type, and sceneMusic is then null.
    object.AddComponent<SceneMusicAutoPlayController>().sceneMusic =
        std::dynamic_pointer_cast<AudioSoundSO>(sound(MUSIC));

    ui.GetComponent<UIGameOver>()->GetWidgets().button->onClick.AddPersistentListener(
        controller, [&controller] { controller.OpenMainMenu(); });
    return controller;
}

LevelController* LevelScene::Find(const engine::Engine& engine) {
    return engine.FindObjectOfType<LevelController>(true);
}

} // namespace ov::main
