/*
 * Builds the developer's bush viewer from a stage, two loaders and a canvas with three buttons.
 * The content is asked for at each build, and its bush template keys become the list that Next
 * walks through. One loader, the carrier, takes the key of the bush to show from one load of the
 * scene to the next; the other assembles that bush and is the owner of the button listeners. Next
 * writes the new key to the carrier and loads the scene again, which leads back to Build.
 */
#include "main/level/viewer/BushViewerScene.h"

#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main/content/GameContent.h"
#include "main/level/touch/DragThresholdTweaker.h"
#include "main/level/touch/FingerUpdate.h"
#include "main/level/view/CameraController.h"
#include "main/level/view/LevelViewSettings.h"
#include "main/level/view/LevelViewTemplates.h"
#include "main/level/viewer/BushStage.h"
#include "main/level/viewer/TestBushLoader.h"
#include "main/ui/UiWidgets.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

namespace ov::main {

namespace {

constexpr int UI_SORT_ORDER = 100;
constexpr glm::vec2 BUTTON_SIZE{300.0f, 150.0f};
constexpr glm::vec4 BUTTON_COLOR{0.55f, 0.78f, 0.52f, 1.0f};
constexpr glm::vec4 LABEL_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float LABEL_SIZE = 48.0f;

// A developer's button along the bottom of the screen: a plain label, not a text key.
void AddButton(engine::GameObject& canvas, const engine::Component& owner, const char* name,
               const std::string& label, float x, std::function<void()> onClick) {
    engine::RectTransform& rect = MakeRect(canvas, name);
    engine::GameObject& object = rect.gameObject();
    // Anchor and pivot both sit at the bottom centre, so x counts from the middle of the canvas
    // and 60 is the gap below the button.
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.pivot = {0.5f, 0.0f};
    rect.sizeDelta = BUTTON_SIZE;
    rect.anchoredPosition = {x, 60.0f};
    object.AddComponent<engine::Image>().SetColor(BUTTON_COLOR);
    object.AddComponent<engine::Button>().onClick.AddPersistentListener(owner, std::move(onClick));

    engine::RectTransform::Of(MakeLabel(object, "Label", label, LABEL_SIZE, LABEL_COLOR).gameObject())
        .Stretch();
}

} // namespace

void BushViewerScene::Register(engine::Engine& engine, ContentSource content) {
    // The content source is kept and called at each build, not here, so the scene can be
    // registered before there is any content.
    engine.scenes().RegisterScene(TestBushLoader::BUSH_VIEWER_SCENE, "bushviewer",
                                  [content = std::move(content)](engine::Engine& e) { Build(e, content); });
}

std::string BushViewerScene::NextBush(const std::vector<std::string>& bushTemplates,
                                      const std::string& current) {
    if (bushTemplates.empty()) {
        return current;
    }
    // With the keys a, b, c: a gives b, c gives a, and an unknown or empty key gives a. The search
    // stops at the first match, so the walk relies on distinct keys.
    const auto found = std::find(bushTemplates.begin(), bushTemplates.end(), current);
    if (found == bushTemplates.end() || found + 1 == bushTemplates.end()) {
        return bushTemplates.front();
    }
    return *(found + 1);
}

TestBushLoader& BushViewerScene::Build(engine::Engine& engine, const ContentSource& content) {
    // An empty source is tested first, since calling an empty std::function throws
    // bad_function_call; both kinds of absence end in the same logic_error.
    const GameContent* gameContent = content ? content() : nullptr;
    if (gameContent == nullptr) {
        throw std::logic_error("BushViewerScene: the application is not running");
    }
    const LevelViewSettings settings = LevelViewSettings::Load(engine.assets().Root());
    // The ground template stands for the whole set: if it is there, the view templates count as
    // registered.
    if (!engine.assets().HasTemplate(settings.ground.key)) {
        LevelViewTemplates::Register(engine.assets(), settings, *gameContent, nullptr);
    }
    std::vector<std::string> bushes;
    for (const auto& bush : gameContent->bushes) {
        if (const auto key = bush->GetAssetReference(data::AssetReferenceType::CORE_PREFAB)) {
            bushes.push_back(*key);
        }
    }

    CameraController& framing = BushStage::Create(engine);
    // The loader that carries the bush between loads; a later copy of this scene leaves the first in charge.
    engine::GameObject& carrier = engine.CreateObject("TestBushCarrier");
    auto& carried = carrier.AddComponent<TestBushLoader>();
    // On a later build the Instance already holds the chosen key, so this carrier gets none.
    // Without bushes the key stays empty, and the creating loader's Start logs a warning and
    // stops.
    if (TestBushLoader::Instance() == nullptr && !bushes.empty()) {
        carried.bush = bushes.front();
    }

    engine::GameObject& object = engine.CreateObject(LOADER_OBJECT_NAME);
    // The loader looks for its CameraController and FingerUpdate on its own object, so this second
    // controller is needed; it shares the stage's camera.
    object.AddComponent<CameraController>().mainCamera = framing.mainCamera;
    object.AddComponent<FingerUpdate>();
    object.AddComponent<DragThresholdTweaker>();
    auto& loader = object.AddComponent<TestBushLoader>();
    loader.isCreating = true;

    engine::GameObject& canvas = engine.CreateObject("BushViewerUI");
    canvas.AddComponent<engine::Canvas>().sortOrder = UI_SORT_ORDER;
    auto withLoader = [&loader](std::function<void(TestBushLoader&)> action) {
        return [&loader, action] { action(loader); };
    };
    // Buttons 300 wide at steps of 330 leave gaps of 30; the row spans -480 to 480.
    AddButton(canvas, loader, REGENERATE_BUTTON, "Regrow", -330.0f,
              withLoader([](TestBushLoader& l) { l.Regenerate(); }));
    // The list is copied because Build has returned by the time of a tap. The current key is read
    // from the Instance, as this loader's own bush is not set.
    AddButton(canvas, loader, NEXT_BUTTON, "Next", 0.0f, withLoader([bushes](TestBushLoader& l) {
                  const TestBushLoader* instance = TestBushLoader::Instance();
                  l.LoadTestBush(NextBush(bushes, instance != nullptr ? instance->bush : std::string()));
              }));
    AddButton(canvas, loader, BACK_BUTTON, "Garden", 330.0f,
              withLoader([](TestBushLoader& l) { l.LoadMainMenu(); }));
    return loader;
}

} // namespace ov::main
