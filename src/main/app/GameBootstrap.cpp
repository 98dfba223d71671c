/*
 * Puts the game together on an engine: it loads and checks the content, registers scenes,
 * templates and script state, builds the application object, and describes the live game as JSON
 * for scripts. Compose runs these steps in order, and most of what it registers runs later through
 * callbacks that look the application controller up when called. Those callbacks can therefore be
 * registered before the controller exists, and give null until then. CreateApplication adds the
 * controller near its end, because the controller's start-up looks up sibling components and
 * begins the first scene load.
 */
#include "main/app/GameBootstrap.h"

#include "businesslogic/service/IBushService.h"
#include "main/app/BackNavigation.h"
#include "main/garden/GardenTemplates.h"
#include "main/garden/GardenViewSettings.h"
#include "main/level/controller/LevelAutomation.h"
#include "main/level/controller/LevelScene.h"
#include "main/menu/MainMenuController.h"
#include "main/menu/PictureLibrary.h"
#include "main/meta/MetaAutomation.h"
#include "main/meta/MetaScene.h"
#include "main/meta/RewardedGoldAutomation.h"
#include <cmath>

#include "businesslogic/i18n/II18nFactory.h"
#include "businesslogic/i18n/II18nService.h"
#include "businesslogic/profile/IPlayerProfileService.h"
#include "businesslogic/save/ISaveStatusService.h"
#include "businesslogic/service/IStorageService.h"
#include "common/time/DateTime.h"
#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/ScriptRunner.h"
#include "main/about/AboutWindow.h"
#include "main/ads/AdsState.h"
#include "main/ads/EngineOneShotTimers.h"
#include "main/ads/TestAdNetwork.h"
#include "main/ads/TestAdView.h"
#include "main/analytics/AnalyticsAutomation.h"
#include "main/analytics/DiagnosticsOverlay.h"
#include "main/app/AppController.h"
#include "main/app/DelayedTaskService.h"
#include "main/app/LoadingScreenView.h"
#include "main/app/SceneLoadingService.h"
#include "main/app/TimerServiceRunner.h"
#include "main/audio/AudioContentLoader.h"
#include "main/audio/AudioController.h"
#include "main/audio/AudioSoundPlayer.h"
#include "main/audio/ButtonSoundController.h"
#include "main/consent/ConsentTemplates.h"
#include "main/gallery/WindowGalleryScene.h"
#include "main/level/touch/FingerUpdate.h"
#include "main/level/view/GameAssetsChecker.h"
#include "main/level/view/LevelViewSettings.h"
#include "main/level/view/LevelViewTemplates.h"
#include "main/level/viewer/BushViewerScene.h"
#include "main/tutorial/TutorialAutomation.h"
#include "main/tutorial/TutorialTemplates.h"
#include "main/tutorial/TutorialViewSettings.h"
#include "main/ui/ToastView.h"
#include "main/windows/WindowStack.h"

#include <filesystem>
#include <memory>
#include <utility>

namespace ov::main {

namespace {

// Texts wait for the text table, so the screen never shows a bracketed key.
ToastView::Translator TextFrom(const std::shared_ptr<common::ILocator>& locator) {
    // Held weakly because the returned function is kept by views: a strong pointer there would
    // keep the locator and its services alive. Once the locator is gone the function answers with
    // an empty text.
    std::weak_ptr<common::ILocator> weakLocator = locator;
    return [weakLocator](const std::string& key) -> std::string {
        const auto appLocator = weakLocator.lock();
        if (appLocator == nullptr ||
            appLocator->Get<businesslogic::II18nFactory>()->GetLoadingState() != data::LoadingState::READY) {
            return {};
        }
        return appLocator->Get<businesslogic::II18nService>()->GetLocalizedTextByKey(key);
    };
}

// One-shot effects, looping effects and music each get a player object under the application's object.
void AddAudio(engine::Engine& engine, engine::GameObject& object, const AudioContent& audio) {
    // The three calls below stand in one argument list, so C++ leaves the order in which the child
    // objects are created open. Tell the players apart by name, not by their position under the
    // parent.
    auto player = [&](const char* name) -> AudioSoundPlayer& {
        return engine.CreateObject(name, &object.transform()).AddComponent<AudioSoundPlayer>();
    };
    object.AddComponent<AudioController>().Configure(audio.settings, player("SoundPlayer"),
                                                     player("LoopSoundPlayer"), player("MusicPlayer"));
}

// Null until CreateApplication has added the controller, so callers have to check the result.
AppController* FindApplication(engine::Engine& engine) {
    return engine.FindObjectOfType<AppController>(true);
}

// The areas reach the application only through its locator, which exists once start-up ran.
common::LocatorSource AppLocatorOf(engine::Engine& engine) {
    // The search is repeated on each call instead of keeping its result, since sources are handed
    // out before the controller exists. The engine is captured by reference and must outlive the
    // source.
    return [&engine]() -> std::shared_ptr<common::ILocator> {
        const AppController* app = FindApplication(engine);
        return app == nullptr ? nullptr : app->AppLocator();
    };
}

// The gallery shows real content: the first berries, ingredients and recipes in its list, the first
// ingredient on its card and the first bush on its stage.
GalleryContent GalleryContentFrom(const GameContent& content, const AudioContent& audio) {
    // The limit is shared by the three loops below, in their order: with 30 berries, 15
    // ingredients and 10 recipes the list holds the berries, the ingredients and the first 5
    // recipes.
    constexpr std::size_t LIST_LINES = 50;
    GalleryContent gallery;
    // The audio content is captured by value, as this function outlives the reference passed in.
    gallery.sounds = [audio](const std::string& name) -> std::shared_ptr<audio::IAudioSound> {
        return audio.FindSound(name);
    };
    gallery.texts = [](engine::Engine& engine) -> std::shared_ptr<businesslogic::II18nService> {
        const std::shared_ptr<common::ILocator> locator = AppLocatorOf(engine)();
        return locator != nullptr ? locator->Get<businesslogic::II18nService>() : nullptr;
    };
    const auto add = [&gallery](const std::string& key) {
        if (gallery.listKeys.size() < LIST_LINES) {
            gallery.listKeys.push_back(key);
        }
    };
    for (const auto& berry : content.berries) {
        add(berry->Title());
    }
    for (const auto& ingredient : content.ingredients) {
        add(ingredient->Title());
    }
    for (const auto& recipe : content.recipes) {
        add(recipe->Title());
    }
    // Without ingredients the card's keys keep their defaults; front() on an empty vector would be
    // undefined behaviour. The bush check below does the same for the stage.
    if (!content.ingredients.empty()) {
        gallery.cardTitleKey = content.ingredients.front()->Title();
        gallery.cardMessageKey = content.ingredients.front()->Description();
    }
    if (!content.bushes.empty()) {
        // A bush that has no core prefab reference gives an empty template name instead of
        // throwing.
        gallery.bushTemplate =
            content.bushes.front()->GetAssetReference(data::AssetReferenceType::CORE_PREFAB).value_or("");
        gallery.bushTitleKey = content.bushes.front()->Title();
    }
    return gallery;
}

} // namespace

// The game starts only on assets the checker passes, and then says what is wrong in the checker's words.
GameContent GameBootstrap::LoadContent(engine::Engine& engine) {
    // The checker fills this object while it checks. Any entry in the report leads to the throw,
    // so partly filled content never reaches a caller.
    GameContent content;
    const ContentReport report = GameAssetsChecker::CheckFolder(engine.assets().Root(), &content);
    if (!report.Empty()) {
        throw ContentError(report);
    }
    return content;
}

void GameBootstrap::RegisterScenes(engine::Engine& engine) {
    // The viewer gets a pointer into the controller's own content, not a copy, so it is valid only
    // as long as the controller lives.
    BushViewerScene::Register(engine, [&engine]() -> const GameContent* {
        const AppController* app = FindApplication(engine);
        return app == nullptr ? nullptr : &app->Content();
    });
}

// Order matters throughout: components that start-up looks for on this object must be added before
// the controller, and `content` can be read only until it is moved into it.
AppController& GameBootstrap::CreateApplication(engine::Engine& engine, GameContent content,
                                                std::optional<int> startLevel,
                                                const TestAdNetworkFlag::Override& ads) {
    engine::GameObject& object = engine.CreateObject(APP_OBJECT_NAME);
    // This component and the next two are fetched by the controller's start-up, which throws
    // std::logic_error when one of them is missing from the object.
    SceneLoadingService& sceneLoading = object.AddComponent<SceneLoadingService>();
    object.AddComponent<DelayedTaskService>();
    object.AddComponent<TimerServiceRunner>();
    const AudioContent audio = AudioContentLoader::ForEngine(engine).Load();
    AddAudio(engine, object, audio);
    // Per-frame finger deltas for the touch-events observer the start-up registers.
    object.AddComponent<FingerUpdate>();
    LevelViewTemplates::Register(engine.assets(), LevelViewSettings::Load(engine.assets().Root()), content,
                                 [audio](const std::string& name) -> std::shared_ptr<audio::IAudioSound> {
                                     return audio.FindSound(name);
                                 });
    // Gets a locator source rather than a locator, because the locator is created by the
    // controller's start-up further down.
    LevelScene::Register(
        engine, [audio](const std::string& name) { return audio.FindSound(name); }, AppLocatorOf(engine),
        content.tutorialSettings);
    // Read once per run: every visit of the garden builds from the same settings.
    auto gardenViews =
        std::make_shared<const GardenViewSettings>(GardenViewSettings::Load(engine.assets().Root()));
    // Has to come before the meta scene's registration, which moves the `gardenViews` pointer away
    // and leaves it null.
    GardenTemplates::Register(engine.assets(), *gardenViews, audio.FindSound(BUSH_TAP_SOUND));
    TutorialTemplates::Register(engine.assets(), TutorialViewSettings::Load(engine.assets().Root()),
                                PictureLibrary::ForEngine(engine),
                                audio.FindSound(ButtonSoundController::CLICK_SOUND));
    MetaScene::Register(
        engine, [audio](const std::string& name) { return audio.FindSound(name); }, AppLocatorOf(engine),
        std::move(gardenViews), content.shopDatabase, content.tutorialSettings);
    WindowGalleryScene::Register(engine, GalleryContentFrom(content, audio));
    DiagnosticsOverlay::Create(object);
    // Created hidden and handed to the scene loading before the controller is added, because
    // start-up already begins loading the garden or the start level.
    LoadingScreenView& loadingScreen = LoadingScreenView::Create(engine, object);
    loadingScreen.gameObject().SetActive(false);
    sceneLoading.SetLoadingScreen(loadingScreen.gameObject());

    // The ad network and the retry timers the ad service finds beside it; the test ad and the consent panels
    // stand over every scene.
    TestAdView* testAd = nullptr;
    // Null ads settings are passed over here without an error: start-up checks them again and
    // throws an exception that names the missing asset.
    if (content.adsSettings != nullptr) {
        TestAdView& adView = TestAdView::Create(engine, object, *PictureLibrary::ForEngine(engine));
        object.AddComponent<TestAdNetwork>().Configure(
            TestAdNetworkFlag::Apply(content.adsSettings->TestAdNetwork(), ads), adView);
        testAd = &adView;
    }
    object.AddComponent<EngineOneShotTimers>();
    ConsentTemplates::Register(engine.assets(), PictureLibrary::ForEngine(engine),
                               audio.FindSound(ButtonSoundController::CLICK_SOUND));

    // Created before the controller, so the audio controller's start finds the menu's sound switches.
    const auto pictures = PictureLibrary::ForEngine(engine);
    // The controller is looked up on the object at each call, since it is added after the menu.
    // Until then the menu receives a null locator.
    MainMenuController& menu =
        MainMenuController::Create(object, *pictures, [&object]() -> std::shared_ptr<common::ILocator> {
            const auto* app = object.GetComponent<AppController>();
            return app == nullptr ? nullptr : app->AppLocator();
        });
    AboutWindow::Build(object, *pictures, menu);
    BackNavigation::Create(object, [&object]() -> std::shared_ptr<common::ILocator> {
        const auto* app = object.GetComponent<AppController>();
        return app == nullptr ? nullptr : app->AppLocator();
    });
    // Follows the building of the menu and the about window, as buttons have to exist before they
    // can be given a sound.
    ButtonSoundController::AddToButtons(object, audio.FindSound(ButtonSoundController::CLICK_SOUND));
    // Adding the controller runs the whole start-up. `content` is moved from here on, so anything
    // that needs it belongs above this line.
    AppController& controller = object.AddComponent<AppController>(std::move(content), startLevel);
    // The controller keeps the exception its start-up threw. Rethrowing it stops the composition
    // here, before the lines below use a locator whose services may be incomplete.
    if (const std::exception_ptr error = controller.StartUpError()) {
        std::rethrow_exception(error);
    }
    // Possible only now that start-up has created the locator. The first scene load is already
    // under way, and the title stays empty until the text table is ready.
    const ToastView::Translator text = TextFrom(controller.AppLocator());
    loadingScreen.SetTitleSource([text] { return text(LoadingScreenView::TITLE_KEY); });
    if (testAd != nullptr) {
        testAd->SetTranslator(text);
    }
    // The player hears of failing saves once per streak; the game goes on and tries again at the next one.
    ToastView::Create(engine, object, text)
        .ShowOn(controller.AppLocator()->Get<businesslogic::ISaveStatusService>()->OnSaveFailed(),
                SAVE_FAILED_KEY);
    return controller;
}

// Each provider builds the complete state and picks its one field, so reading several fields
// describes the game several times. A field that is absent at the moment, such as the gold before
// the application exists, comes back as JSON null.
void GameBootstrap::RegisterState(engine::ScriptRunner& runner) {
    for (const char* key : STATE_KEYS) {
        const std::string field = key;
        runner.RegisterStateProvider(field, [field](engine::Engine& engine) {
            const nlohmann::ordered_json state = DescribeState(engine);
            return state.contains(field) ? state[field] : nlohmann::ordered_json();
        });
    }
}

// Fields are added as far as the game has come up: windows and menu need no application, and the
// rest is left out while there is no controller or context.
nlohmann::ordered_json GameBootstrap::DescribeState(engine::Engine& engine) {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    state["windows"] = WindowStack::Describe(engine);
    if (const auto* menu = engine.FindObjectOfType<MainMenuController>(true)) {
        state["menu"] = {{"open", menu->IsMenuOpened()}};
    }
    AppController* controller = FindApplication(engine);
    if (controller == nullptr || controller->AppContext() == nullptr) {
        return state;
    }
    const auto& locator = *controller->AppLocator();
    const auto metaContext = controller->AppContext()->GetMetaContext();
    // The locator check comes first and short-circuits: the component is asked for its flag only
    // once the service has been registered.
    state["loading"] = locator.Get<businesslogic::ISceneLoadingService>() != nullptr &&
                       engine.FindObjectOfType<SceneLoadingService>(true)->IsLoading();
    state["gold"] = metaContext->Gold().Field();

    nlohmann::ordered_json storage = nlohmann::ordered_json::array();
    for (const auto& [ingredient, amount] : metaContext->Storage()->Ingredients()) {
        storage.push_back({{"id", ingredient->EntityID()}, {"amount", amount}});
    }
    state["storage"] = std::move(storage);

    // Taken once, so the times of all bushes in one description refer to the same moment.
    const common::DateTime now(engine.time().UtcNowTicks());
    const auto bushService = locator.Get<businesslogic::IBushService>();
    nlohmann::ordered_json bushes = nlohmann::ordered_json::array();
    for (const auto& [entityID, bush] : metaContext->Garden()->BushesMetaData()) {
        // Negative once the restoring time has passed. The reported field is cut off at zero, but
        // the calculation below needs the raw value.
        const double restoringIn = (bush->RestoringTime() - now).TotalSeconds();
        // A bush without an entity is still listed, with bushID 0 and without the berry and
        // playable fields.
        nlohmann::ordered_json entry = {
            {"entityID", entityID},
            {"bushID", bush->BushEntity() == nullptr ? 0 : bush->BushEntity()->EntityID()},
            {"position", bush->Position()},
            {"restoringTime", bush->RestoringTime().Ticks()},
            {"restoringInSeconds", restoringIn > 0.0 ? restoringIn : 0.0}};
        // Playable means that enough of the total restoring time has passed, which can be before
        // the bush is fully restored. With 600 seconds in total, 200 needed to play and 450.3
        // left, the result is 451 + 200 - 600 = 51 seconds. With 380 left it is -20, reported as
        // 0.
        if (bush->BushEntity() != nullptr) {
            // Whole seconds, rounded up, as the bush card counts them.
            const double untilPlayable = std::ceil(restoringIn) +
                                         bushService->GetValidRestoringTimeToPlayLevel(*bush) -
                                         bushService->GetTotalRestoringTime(*bush);
            entry["berriesLeft"] = bushService->GetBerryCountLeft(*bush, 0.0);
            entry["secondsUntilPlayable"] = untilPlayable > 0.0 ? untilPlayable : 0.0;
        }
        bushes.push_back(std::move(entry));
    }
    state["bushes"] = std::move(bushes);
    state["recipes"] = metaContext->Recipes();
    state[TutorialAutomation::STATE_KEY] =
        TutorialAutomation::DescribeState(locator, controller->TutorialSettings());
    const auto* network = engine.FindObjectOfType<TestAdNetwork>(true);
    // Start-up sets the provider before the service, so a service that is present guarantees the
    // provider dereferenced here.
    if (controller->AdService() != nullptr && network != nullptr) {
        state["ads"] = AdsState::Describe(*controller->AdService(), *controller->AdProvider(), *network);
    }
    const auto profile = locator.Get<businesslogic::IPlayerProfileService>();
    // The ads-tracking answer goes out as a plain number, so scripts compare it with an integer,
    // not a name.
    state["consent"] = {{"privacyPolicy", profile->PrivacyPolicyConsent()},
                        {"adsTracking", static_cast<int>(profile->AdsTrackingConsent())}};
    return state;
}

// The content check comes first, so a ContentError leaves the engine without scenes or script
// commands from here. The application comes last because creating it starts a scene load.
void GameBootstrap::Compose(engine::Engine& engine, engine::ScriptRunner& runner,
                            std::optional<int> startLevel, const TestAdNetworkFlag::Override& ads) {
    GameContent content = LoadContent(engine);
    RegisterScenes(engine);
    RegisterState(runner);
    LevelAutomation::Register(runner);
    MetaAutomation::Register(runner);
    AnalyticsAutomation::Register(runner, AppLocatorOf(engine));
    RewardedGoldAutomation::Register(runner, AppLocatorOf(engine));
    CreateApplication(engine, std::move(content), startLevel, ads);
}

} // namespace ov::main
