/*
 * Assembles the garden scene in code and registers it with the scene manager. Register keeps the
 * scene's inputs in a builder that the manager runs on loading; Build then creates the garden, the
 * camera rig, the bush card, the windows and the bottom bar, and adds MetaController at the end.
 * The parts meet on the controller's object, which carries the view factories and the bar that
 * MetaController looks up there, so whatever it reads must be in place before it is added. Find
 * gives later code, such as a tap on an empty bed, the way back to that controller.
 */
#include "main/meta/MetaScene.h"

#include "adapter/shop/ShopAdapter.h"
#include "businesslogic/service/ISceneLoadingService.h"
#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraConfiner.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/DirectionalLight.h"
#include "engine/ui/Canvas.h"
#include "main/audio/AudioSoundSO.h"
#include "main/audio/ButtonSoundController.h"
#include "main/audio/SceneMusicAutoPlayController.h"
#include "main/garden/BushCardBuilder.h"
#include "main/garden/BushCardView.h"
#include "main/garden/EmptyBedView.h"
#include "main/garden/GardenCameraController.h"
#include "main/garden/GardenCameraFit.h"
#include "main/garden/GardenDrift.h"
#include "main/garden/GardenLook.h"
#include "main/garden/GardenView.h"
#include "main/garden/GardenViewFactory.h"
#include "main/garden/GardenViewSettings.h"
#include "main/level/touch/DragThresholdTweaker.h"
#include "main/menu/PictureLibrary.h"
#include "main/meta/MetaController.h"
#include "main/meta/MetaUiBuilder.h"
#include "main/meta/UIMainMenu.h"
#include "main/recipes/RecipeViewFactory.h"
#include "main/recipes/RecipeWindows.h"
#include "main/shop/ProductViewFactory.h"
#include "main/shop/RewardedGoldWindow.h"
#include "main/shop/ShopView.h"
#include "main/shop/ShopWindows.h"
#include "main/storage/StorageWindows.h"
#include "main/windows/I18NReaderViewFactory.h"
#include "main/windows/LoadingAdWindow.h"
#include "main/windows/WarningWindow.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <utility>

namespace ov::main {

namespace {

constexpr float SUN_INTENSITY = 0.65f;
// From over the viewer's left shoulder, so the sides of the bushes that face the camera are lit.
constexpr glm::vec3 SUN_DIRECTION{0.35f, -0.8f, 0.45f};

// The light shines along its object's +z.
glm::quat FacingAlong(const glm::vec3& direction) {
    // The turn from +z to the direction is built from the angle between them and the axis
    // perpendicular to both. For SUN_DIRECTION the normalized z is about 0.458, which gives an
    // angle of about 63 degrees. The clamp keeps rounding from pushing the dot product past 1,
    // where acos yields NaN. The direction must be neither zero nor parallel to z, as the cross
    // product would then have no length to normalize.
    const glm::vec3 from{0.0f, 0.0f, 1.0f};
    const glm::vec3 to = glm::normalize(direction);
    return glm::angleAxis(std::acos(glm::clamp(glm::dot(from, to), -1.0f, 1.0f)),
                          glm::normalize(glm::cross(from, to)));
}

// Creates the follow target, the camera, the panning object and the sun. Besides returning the
// camera, it gives the garden view its confiner.
engine::Camera& CreateCameraRig(engine::Engine& engine, const GardenViewSettings& settings,
                                GardenView& garden) {
    const auto& rig = settings.camera;
    engine::GameObject& target = engine.CreateObject("CameraTarget");
    // The start point is two-dimensional: its y is the world's z, and the target lies on the
    // ground at height 0.
    target.transform().SetPosition({rig.start.x, 0.0f, rig.start.y});

    engine::GameObject& cameraObject = engine.CreateObject("MainCamera");
    cameraObject.SetTag(engine::Camera::MAIN_CAMERA_TAG);
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = rig.fieldOfView;
    // The authored angle is kept in this component because the camera's own field of view is
    // overwritten with the fitted one just below.
    auto& fit = cameraObject.AddComponent<GardenCameraFit>();
    fit.camera = &camera;
    fit.authoredFieldOfView = rig.fieldOfView;
    // Fitted to the current aspect right away, so the bounds applied further down already meet the
    // final angle.
    camera.fieldOfView = GardenCameraFit::FieldOfViewFor(rig.fieldOfView, camera.Aspect());
    camera.backgroundColor = rig.sky;
    // Looking ahead along +z and down: the follow target is the ground point under the camera, so the
    // camera's box and the target's bounds are the same in x and z.
    cameraObject.transform().SetRotation(
        glm::angleAxis(glm::radians(rig.pitch), glm::vec3(1.0f, 0.0f, 0.0f)));
    // The garden view must hold the confiner before ApplyCameraBounds is called on it.
    garden.cameraConfiner = &cameraObject.AddComponent<engine::CameraConfiner>();
    garden.ApplyCameraBounds();
    auto& follow = cameraObject.AddComponent<engine::CameraFollow>();
    // The camera hangs straight above its target. The pitch set earlier provides the look ahead,
    // so no offset in z is needed.
    follow.offset = {0.0f, rig.height, 0.0f};
    follow.SetTarget(&target);
    // Comes after the offset and the target are set, since both decide where the camera has to
    // stand.
    follow.SnapToTarget();

    // Enabled once wired, so its first enabling finds the camera's confiner.
    engine::GameObject& panObject = engine.CreateObject("GardenCamera");
    panObject.SetActive(false);
    auto& pan = panObject.AddComponent<GardenCameraController>();
    pan.virtualCamera = &camera;
    pan.followTarget = &target;
    panObject.SetActive(true);

    engine::GameObject& sun = engine.CreateObject("Sun");
    sun.transform().SetRotation(FacingAlong(SUN_DIRECTION));
    sun.AddComponent<engine::DirectionalLight>().intensity = SUN_INTENSITY;
    return camera;
}

} // namespace

// The view factory's itemClickSound must be set before this call, because it is copied into the
// recipe and product view factories here. Those two go on the controller's object, not on the
// windows, since MetaController requires them there when it adds the economy presenters.
engine::GameObject& MetaScene::BuildEconomyWindows(engine::Engine& engine, engine::GameObject& controller,
                                                   const std::shared_ptr<PictureLibrary>& pictures,
                                                   I18NReaderViewFactory& viewFactory) {
    engine::GameObject& windows = engine.CreateObject(WINDOWS_OBJECT_NAME);
    auto& windowsCanvas = windows.AddComponent<engine::Canvas>();
    windowsCanvas.sortOrder = WINDOWS_SORT_ORDER;
    windowsCanvas.turnsWithLandscape = true;
    StorageWindows::Build(windows, pictures, viewFactory);
    auto& recipeViews = controller.AddComponent<RecipeViewFactory>();
    recipeViews.templates = RecipeWindows::Build(windows, pictures, viewFactory);
    recipeViews.metaViewFactory = &viewFactory;
    recipeViews.clickSound = viewFactory.itemClickSound;
    auto& productViews = controller.AddComponent<ProductViewFactory>();
    productViews.templates = ShopWindows::Build(windows, pictures, viewFactory);
    productViews.metaViewFactory = &viewFactory;
    productViews.clickSound = viewFactory.itemClickSound;
    // Last, so a warning opens over the window that asked for it.
    WarningWindow::Build(windows, *pictures, viewFactory);
    RewardedGoldWindow::Build(windows, *pictures, viewFactory);
    // After the plain warning, which the presenters find first as a warning. On a canvas of its own over
    // every window and the main menu: while an ad loads nothing may reload the garden under it.
    engine::GameObject& loadingAd = engine.CreateObject(LOADING_AD_OBJECT_NAME);
    auto& loadingAdCanvas = loadingAd.AddComponent<engine::Canvas>();
    loadingAdCanvas.sortOrder = LOADING_AD_SORT_ORDER;
    loadingAdCanvas.turnsWithLandscape = true;
    LoadingAdWindow::Build(loadingAd, *pictures, viewFactory);
    // This window is not a child of the returned root, so the caller's pass over the root's
    // buttons would miss it; its buttons get their sound here.
    ButtonSoundController::AddToButtons(loadingAd, viewFactory.itemClickSound);
    return windows;
}

void MetaScene::Register(engine::Engine& engine, SoundLookup sounds, common::LocatorSource appLocator,
                         std::shared_ptr<const GardenViewSettings> gardenViews,
                         std::shared_ptr<data::IShopEntity> shopDatabase,
                         std::shared_ptr<data::ITutorialEntity> tutorialSettings) {
    // The builder owns its copies of the inputs and passes them on by reference, so it can run
    // again each time the scene is loaded. The settings pointer is dereferenced on every load and
    // must not be null.
    engine.scenes().RegisterScene(
        businesslogic::ISceneLoadingService::MAIN_MENU_SCENE, "garden",
        [sounds = std::move(sounds), appLocator = std::move(appLocator), gardenViews = std::move(gardenViews),
         shopDatabase = std::move(shopDatabase),
         tutorialSettings = std::move(tutorialSettings)](engine::Engine& e) {
            Build(e, sounds, appLocator, *gardenViews, shopDatabase, tutorialSettings);
        });
}

MetaController& MetaScene::Build(engine::Engine& engine, const SoundLookup& sounds,
                                 const common::LocatorSource& appLocator, const GardenViewSettings& settings,
                                 const std::shared_ptr<data::IShopEntity>& shopDatabase,
                                 const std::shared_ptr<data::ITutorialEntity>& tutorialSettings) {
    // An empty lookup is allowed: every sound is then null and the scene is built all the same.
    const auto sound = [&sounds](const char* name) { return sounds ? sounds(name) : nullptr; };
    const auto pictures = PictureLibrary::ForEngine(engine);

    // Built first, as the camera rig needs its view and the garden view factory needs both its
    // view and its slot positions.
    const GardenLook::Built garden = GardenLook::Build(engine, settings);
    engine::Camera& camera = CreateCameraRig(engine, settings, *garden.view);
    engine.CreateObject("GardenDrift").AddComponent<GardenDrift>().camera = &camera;

    BushCardView& card = BushCardBuilder::Create(engine, pictures, CARD_OBJECT_NAME, PLAY_BUTTON,
                                                 PLAY_TITLE_KEY, AD_BUTTON, AD_TITLE_KEY);
    card.openSound = sound(CARD_OPEN_SOUND);
    // The card is an object of its own outside the windows' root, so its buttons are handled
    // separately.
    ButtonSoundController::AddToButtons(card.gameObject(), sound(ButtonSoundController::CLICK_SOUND));

    engine::GameObject& object = engine.CreateObject(CONTROLLER_OBJECT_NAME);
    object.AddComponent<DragThresholdTweaker>();
    auto& viewFactory = object.AddComponent<I18NReaderViewFactory>();
    // Adding the card to the view factory is what lets presenters obtain it there, although the
    // card was built elsewhere.
    viewFactory.AddView(card);
    auto& gardenViewFactory = object.AddComponent<GardenViewFactory>();
    gardenViewFactory.gardenView = garden.view;
    // MetaController reads these slots in Awake to create its positioning factory, so they have to
    // be set before it is added.
    gardenViewFactory.bushPositions = garden.bushPositions;
    // Set before BuildEconomyWindows, which copies the sound; set later, the recipe and product
    // view factories would keep an empty one.
    viewFactory.itemClickSound = sound(ButtonSoundController::CLICK_SOUND);
    engine::GameObject& windows = BuildEconomyWindows(engine, object, pictures, viewFactory);
    // Run once the windows exist, so that their buttons can be found.
    ButtonSoundController::AddToButtons(windows, viewFactory.itemClickSound);
    if (auto* shop = windows.GetComponentInChildren<ShopView>(true)) {
        shop->rewardedGoldSound = sound(REWARDED_GOLD_SOUND);
    }
    // The bar component sits on the controller's object, where InitUI looks for it, while the
    // builder creates its visible part as a separate object.
    auto& bar = object.AddComponent<UIMainMenu>();
    engine::GameObject& ui = MetaUiBuilder::Create(engine, *pictures, bar);
    ButtonSoundController::AddToButtons(ui, sound(ButtonSoundController::CLICK_SOUND));
    // The music player takes an AudioSoundSO. A missing sound, or one of another kind, becomes
    // null in the cast.
    object.AddComponent<SceneMusicAutoPlayController>().sceneMusic =
        std::dynamic_pointer_cast<AudioSoundSO>(sound(MUSIC));
    // A tap on an empty bed opens the shop at its bushes, where a bush for it can be bought.
    for (EmptyBedView* bed : engine.FindObjectsOfType<EmptyBedView>(true)) {
        // Captures just the engine and looks the controller up on each tap, because MetaController
        // does not exist yet when the beds are wired. If the controller or its shop presenter is
        // absent, the tap does nothing.
        bed->onEmptyTap = [&engine] {
            MetaController* meta = Find(engine);
            const auto shop = meta == nullptr ? nullptr : meta->GetAdapter<adapter::ShopAdapter>();
            if (shop == nullptr) {
                return;
            }
            shop->ShowView();
            // The shop is opened first and scrolled afterwards, and scrolling is skipped when no
            // view is found.
            if (auto* view = engine.FindObjectOfType<ShopView>()) {
                view->ScrollToBushes();
            }
        };
    }
    // Last: its creation and first enabling find everything above.
    return object.AddComponent<MetaController>(appLocator, shopDatabase, tutorialSettings);
}

// Searches the engine on each call and caches nothing, so the answer follows scene changes.
// Callers should check for null, as the bed taps do.
MetaController* MetaScene::Find(const engine::Engine& engine) {
    return engine.FindObjectOfType<MetaController>(true);
}

} // namespace ov::main
