#include "main/level/controller/LevelScene.h"

#include "businesslogic/service/ISceneLoadingService.h"
#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/ui/Button.h"
#include "main/audio/AudioSoundSO.h"
#include "main/audio/SceneMusicAutoPlayController.h"
#include "main/level/controller/LevelController.h"
#include "main/level/ui/LevelUiBuilder.h"
#include "main/level/ui/UIGameOver.h"
#include "main/level/view/CameraController.h"
#include "main/level/view/LevelViewSettings.h"
#include "main/menu/PictureLibrary.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <utility>

namespace ov::main {

namespace {

constexpr glm::vec4 SKY{0.93f, 0.97f, 0.92f, 1.0f};
constexpr float FIELD_OF_VIEW = 50.0f;

glm::quat FacingAlong(const glm::vec3& direction) {
    const glm::vec3 from{0.0f, 0.0f, 1.0f};
    const glm::vec3 to = glm::normalize(direction);
    return glm::angleAxis(std::acos(glm::clamp(glm::dot(from, to), -1.0f, 1.0f)),
                          glm::normalize(glm::cross(from, to)));
}

} // namespace

void LevelScene::Register(engine::Engine& engine, SoundLookup sounds) {
    engine.scenes().RegisterScene(businesslogic::ISceneLoadingService::LEVEL_SCENE, "level",
                                  [sounds = std::move(sounds)](engine::Engine& e) { Build(e, sounds); });
}

LevelController& LevelScene::Build(engine::Engine& engine, const SoundLookup& sounds) {
    // The level's view templates are registered by the start-up; the ground is one of them.
    const LevelViewSettings settings = LevelViewSettings::Load(engine.assets().Root());

    engine::GameObject& cameraObject = engine.CreateObject("MainCamera");
    cameraObject.SetTag(engine::Camera::MAIN_CAMERA_TAG);
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = FIELD_OF_VIEW;
    camera.backgroundColor = SKY;

    engine::GameObject& sun = engine.CreateObject("Sun");
    sun.transform().SetRotation(FacingAlong({0.45f, -0.7f, 0.55f}));
    engine::DirectionalLight& light = sun.AddComponent<engine::DirectionalLight>();
    light.intensity = 0.65f;

    engine.assets().InstantiateAsync(settings.ground.key, [](const engine::InstantiateResult&) {});

    const auto sound = [&sounds](const char* name) { return sounds ? sounds(name) : nullptr; };
    engine::GameObject& ui =
        LevelUiBuilder::Create(engine, PictureLibrary::ForEngine(engine),
                               {sound(COUNTDOWN_TICK_SOUND), sound(COUNTDOWN_GO_SOUND), sound(RESULT_SOUND)});

    engine::GameObject& object = engine.CreateObject(CONTROLLER_OBJECT_NAME);
    object.AddComponent<CameraController>().mainCamera = &camera;
    LevelController& controller = object.AddComponent<LevelController>(ui);
    object.AddComponent<SceneMusicAutoPlayController>().sceneMusic =
        std::dynamic_pointer_cast<AudioSoundSO>(sound(MUSIC));

    const std::weak_ptr<engine::Component> weakController = controller.weak_from_this();
    ui.GetComponent<UIGameOver>()->GetWidgets().button->onClick.AddPersistentListener([weakController] {
        if (const auto owner = weakController.lock()) {
            static_cast<LevelController&>(*owner).OpenMainMenu();
        }
    });
    return controller;
}

LevelController* LevelScene::Find(const engine::Engine& engine) {
    return engine.FindObjectOfType<LevelController>(true);
}

} // namespace ov::main
