#include "main/app/AppController.h"
#include "main/level/controller/HarvestMoment.h"
#include "main/level/controller/LevelStart.h"

#include "audio/IAudioService.h"
#include "main/audio/AudioController.h"
#include "main/audio/IAudioMenu.h"
#include "main/level/touch/FingerUpdate.h"
#include "main/level/touch/TouchEventsObserver.h"

#include "analytics/CrashReportService.h"
#include "analytics/PlatformAnalyticsService.h"
#include "businesslogic/ads/RewardedGoldService.h"
#include "businesslogic/context/AppContext.h"
#include "businesslogic/context/MetaContext.h"
#include "businesslogic/debug/DebugService.h"
#include "businesslogic/i18n/I18nService.h"
#include "businesslogic/i18n/LocaleChoice.h"
#include "businesslogic/i18n/LocaleService.h"
#include "businesslogic/profile/PlayerProfileService.h"
#include "businesslogic/save/FileService.h"
#include "businesslogic/save/JsonService.h"
#include "businesslogic/save/SerializeService.h"
#include "businesslogic/service/BushService.h"
#include "businesslogic/service/DateTimeService.h"
#include "businesslogic/service/GameLoopService.h"
#include "businesslogic/service/GardenService.h"
#include "businesslogic/service/HarvestRecord.h"
#include "businesslogic/service/MessageService.h"
#include "businesslogic/service/RecipeService.h"
#include "businesslogic/service/ShopService.h"
#include "businesslogic/service/StorageService.h"
#include "businesslogic/trigger/TriggerService.h"
#include "common/log/Log.h"
#include "data/entity/impl/GardenEntity.h"
#include "data/entity/impl/StorageEntity.h"
#include "data/factory/GameSettingsFactory.h"
#include "data/locator/SimpleLocator.h"
#include "engine/core/ApplicationServices.h"
#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/PosixFileSystem.h"
#include "engine/core/Time.h"
#include "main/ads/EngineOneShotTimers.h"
#include "main/ads/TestAdNetwork.h"
#include "main/analytics/AnalyticsPlatformStarter.h"
#include "main/analytics/LocalAnalyticsPlatform.h"
#include "main/app/DelayedTaskService.h"
#include "main/app/SceneLoadingService.h"
#include "main/app/TimerServiceRunner.h"
#include "main/consent/ConsentViewFactory.h"
#include "main/content/AdSettingsFactory.h"
#include "main/content/PlayerProfileFactory.h"
#include "main/i18n/I18nFactory.h"
#include "main/tutorial/CharacterSpeechModelFactory.h"
#include "main/tutorial/TutorialViewFactory.h"

#include "adapter/tutorial/TutorialModelFactory.h"
#include "businesslogic/tutorial/TutorialService.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ov::main {

namespace {

constexpr int TARGET_FRAME_RATE = 60;

// A service component of the controller's object, shared so the locator can hold it.
template <typename T> std::shared_ptr<T> SiblingService(engine::GameObject& object) {
    // The returned pointer shares ownership with the component's existing one instead of creating
    // a second owner. shared_from_this gives a base type here, hence the cast back to T. A missing
    // component stops start-up with an exception.
    T* component = object.GetComponent<T>();
    if (component == nullptr) {
        throw std::logic_error("AppController: its object lacks " + std::string(typeid(T).name()));
    }
    return std::dynamic_pointer_cast<T>(component->shared_from_this());
}

// Hands the asset back, though StartUp uses it only for the exception, which names the missing
// asset.
template <typename T> std::shared_ptr<T> Required(std::shared_ptr<T> asset, const char* name) {
    if (asset == nullptr) {
        throw std::logic_error(std::string("AppController: the configuration asset is missing: ") + name);
    }
    return asset;
}

} // namespace

AppController::AppController(GameContent content, std::optional<int> startLevel)
    : _content(std::move(content)), _startLevel(startLevel) {}

// The exception is both kept and rethrown: the caller learns of the failure, and OnEnable and
// SaveOnExit can still tell later that start-up did not complete.
void AppController::Awake() {
    try {
        StartUp();
    } catch (...) {
        _startUpError = std::current_exception();
        throw;
    }
}

void AppController::StartUp() {
    Required(_content.playerSettings, "player settings");
    Required(_content.gameSettings, "game settings");
    Required(_content.i18nDatabase, "i18n database");
    Required(_content.adsSettings, "ads settings");

    // 1. The game's log goes into the engine log.
    businesslogic::DebugService::SetSink([](businesslogic::LogLevel level, const std::string& message) {
        if (level == businesslogic::LogLevel::Warning) {
            engine::EngineLog::Warning(message);
        } else {
            engine::EngineLog::Info(message);
        }
    });
    const auto debugService = std::make_shared<businesslogic::DebugService>();
    common::Log::Init(debugService);
    common::Log::Enable();

    // 2. The contexts.
    const auto metaContext = std::make_shared<businesslogic::MetaContext>(
        std::make_shared<data::StorageEntity>(), std::make_shared<data::GardenEntity>());
    _appContext = std::make_shared<businesslogic::AppContext>(metaContext);

    // 3. The application locator.
    _appLocator = std::make_shared<data::SimpleLocator>();
    _appLocator->Add<businesslogic::IDebugService>(debugService);

    // 4. Scene loading.
    const auto sceneLoadingService = SiblingService<SceneLoadingService>(gameObject());
    sceneLoadingService->Init(_appContext);

    // 5, 6. The services, in the order their constructors look each other up.
    RegisterServices(sceneLoadingService);
    // 7. The profile: loaded from the save file, or the default one.
    CreateProfileService();
    // 8. The text table starts loading; the first scene load waits for it.
    CreateLocalization();
    // 9-11. The consent view factory, the ad service that asks it for consent, and the ads settings.
    CreateConsentAndAds();
    // 12. Fed before the save subscriptions, so start-up writes nothing.
    FeedProfileIntoContexts();
    // 13. The tutorial.
    InitTutorial();
    // 14, 15. The crash reporter and analytics; events reach the platform once it reports ready.
    CreateAnalytics();
    // 16. From here on every change of the recipes or the storage writes the save file.
    SubscribeSaves();
    // Not one of the fixed registrations: the outcome of the saves, for telling the player of failures.
    _appLocator->Add<businesslogic::ISaveStatusService>(_saveStatus);
    // Nor is this: what the last level brought in, shown once back in the garden.
    _appLocator->Add<HarvestMoment>(std::make_shared<HarvestMoment>());
    // 17. The object and its services outlive every scene load.
    gameObject().engine().DontDestroyOnLoad(gameObject());
    // 18. Waits for the text table before the garden starts loading.
    sceneLoadingService->UpdateProcesses(*_appLocator);
    if (_startLevel) {
        LevelStart::Load(*_appLocator, *_startLevel);
    } else {
        sceneLoadingService->LoadMainMenu();
    }
}

void AppController::RegisterServices(const std::shared_ptr<SceneLoadingService>& sceneLoadingService) {
    engine::Engine& engine = gameObject().engine();
    const auto metaContext = _appContext->GetMetaContext();
    const auto storageService = std::make_shared<businesslogic::StorageService>(metaContext, _appLocator);
    const auto recipeService = std::make_shared<businesslogic::RecipeService>(metaContext, _appLocator);
    const auto timerService = SiblingService<TimerServiceRunner>(gameObject())->Service();
    engine::Time* time = &engine.time();

    auto& locator = *_appLocator;
    locator.Add<businesslogic::IAppContext>(_appContext);
    locator.Add<businesslogic::ISceneLoadingService>(sceneLoadingService);
    locator.Add<businesslogic::IStorageService>(storageService);
    locator.Add<businesslogic::HarvestRecord>(_harvestRecord);
    locator.Add<businesslogic::IDateTimeService>(std::make_shared<businesslogic::DateTimeService>(
        [time] { return common::DateTime(time->UtcNowTicks()); }));
    locator.Add<businesslogic::IFileService>(std::make_shared<businesslogic::FileService>(
        _appLocator, std::make_shared<engine::PosixFileSystem>(), engine.application().DataPath()));
    locator.Add<businesslogic::IJsonService>(std::make_shared<businesslogic::JsonService>());
    locator.Add<data::IGameSettingsFactory>(
        std::make_shared<data::GameSettingsFactory>(_content.gameSettings));
    locator.Add<businesslogic::ISerializeService>(
        std::make_shared<businesslogic::SerializeService>(_appLocator));
    locator.Add<businesslogic::IMessageService>(std::make_shared<businesslogic::MessageService>());
    locator.Add<businesslogic::IDelayedTaskService>(SiblingService<DelayedTaskService>(gameObject()));
    locator.Add<businesslogic::ITimerService>(timerService);
    locator.Add<adapter::ITouchEventsObserver>(
        std::make_shared<TouchEventsObserver>(*SiblingService<FingerUpdate>(gameObject())));
    locator.Add<businesslogic::IRecipeService>(recipeService);
    locator.Add<businesslogic::IShopService>(std::make_shared<businesslogic::ShopService>(_appLocator));
    locator.Add<businesslogic::IGardenService>(std::make_shared<businesslogic::GardenService>(_appLocator));
    locator.Add<businesslogic::IGameLoopService>(
        std::make_shared<businesslogic::GameLoopService>([time](float scale) { time->SetTimeScale(scale); }));
    locator.Add<businesslogic::IBushService>(std::make_shared<businesslogic::BushService>(_appLocator));
    locator.Add<businesslogic::ITriggerService>(std::make_shared<businesslogic::TriggerService>(_appLocator));
    for (const auto& locatable : locator.GetAll()) {
        if (auto service = std::dynamic_pointer_cast<common::IService>(locatable)) {
            service->SetLocator(_appLocator);
        }
    }
}

// Runs after RegisterServices, as the profile service and its factory are both given the filled
// locator. The data path goes into the player settings before the factory receives them.
void AppController::CreateProfileService() {
    _content.playerSettings->SetPersistentDataPath(gameObject().engine().application().DataPath());
    // The factory gets the same `_saveStatus` object that StartUp later registers as
    // ISaveStatusService, so whatever is recorded in it is visible through the locator.
    const auto factory =
        std::make_shared<PlayerProfileFactory>(_content.playerSettings, _appLocator, _saveStatus);
    auto service = std::make_shared<businesslogic::PlayerProfileService>(_appLocator, factory);
    // Kept as a member as well as in the locator, because the feeding, tutorial, subscription and
    // exit steps use it directly. SaveOnExit also reads a null here as a start-up that never
    // reached the profile.
    _playerProfileService = service;
    _appLocator->Add<businesslogic::IPlayerProfileService>(_playerProfileService);
}

// Picks the text language once and gives the same choice to the text service and to the language
// switch, so both begin in agreement.
void AppController::CreateLocalization() {
    engine::Engine& engine = gameObject().engine();
    _appLocator->Add<businesslogic::II18nFactory>(
        std::make_shared<I18nFactory>(_appLocator, _content.i18nDatabase, engine.assets()));
    // The table is the player's kept choice, else the platform's language when the game has it.
    std::vector<std::string> locales;
    for (const I18nAsset& table : _content.i18nDatabase->I18nAssets()) {
        // Several tables may share a locale, but the list offers each one once, in the database's
        // order: en, fr, en becomes en, fr.
        if (std::find(locales.begin(), locales.end(), table.locale) == locales.end()) {
            locales.push_back(table.locale);
        }
    }
    const auto settings = std::make_shared<businesslogic::LocaleSettingsFile>(
        engine.application().DataPath(), std::make_shared<engine::PosixFileSystem>());
    // Three inputs decide: the locale kept in the settings file, the platform's preferred ones,
    // and those the game has tables for.
    const std::string locale = businesslogic::LocaleChoice::Choose(
        settings->ReadLocale(), engine.application().PreferredLocales(), locales);
    engine::EngineLog::Info("Texts in locale \"{}\"", locale);
    const auto texts = std::make_shared<businesslogic::I18nService>(_appLocator, locale);
    _appLocator->Add<businesslogic::II18nService>(texts);
    // Not one of the fixed registrations: the player's language switch in the main menu.
    _appLocator->Add<businesslogic::ILocaleService>(
        std::make_shared<businesslogic::LocaleService>(texts, locales, locale, settings));
}

void AppController::CreateConsentAndAds() {
    engine::GameObject& object = gameObject();
    // 9. The consent panels.
    const auto consentViewFactory = std::make_shared<ConsentViewFactory>(
        _appLocator, _content.adsSettings, _content.playerSettings, object.engine().assets());
    _appLocator->Add<adapter::IConsentViewFactory>(consentViewFactory);
    // 10. The ad service over the game's ad network; it asks for tracking consent through the factory.
    const auto network = SiblingService<TestAdNetwork>(object);
    const auto timers = SiblingService<EngineOneShotTimers>(object);
    _adProvider = std::make_shared<ads::MediationAdProvider>(
        _content.adsSettings, _content.adsSettings->GetAdProviders(network, timers), network,
        object.engine().application().Identifier());
    _adService =
        std::make_shared<ads::AdService>(_appLocator, _adProvider, _content.adsSettings->GetAdStrategy());
    _adService->AdsTrackingConsentRequired().Add(common::Action<common::Action<>>::Bind(
        consentViewFactory, &adapter::IConsentViewFactory::CreateAdConsentView));
    _appLocator->Add<businesslogic::IAdService>(_adService);
    // 11. The rewarded-gold numbers.
    _appLocator->Add<businesslogic::IAdSettingsFactory>(
        std::make_shared<AdSettingsFactory>(_content.adsSettings));
    // Not one of the fixed registrations: the rewarded gold's grant, which outlives the garden that asked.
    _appLocator->Add<businesslogic::IRewardedGoldService>(
        std::make_shared<businesslogic::RewardedGoldService>(_appLocator));
}

// Copies the loaded profile into the live state: gold, storage, recipes and garden. It needs the
// services from RegisterServices and the profile service. Run after SubscribeSaves, these updates
// could trigger saves while part of the state was still unfilled.
void AppController::FeedProfileIntoContexts() {
    const auto metaContext = _appContext->GetMetaContext();
    metaContext->UpdateGoldContext(*_playerProfileService->PlayerProfile());
    _appLocator->Get<businesslogic::IStorageService>()->UpdateStorage(
        _playerProfileService->GetStorageData());
    _appLocator->Get<businesslogic::IRecipeService>()->UpdateRecipes(
        _playerProfileService->PlayerProfile()->Recipes());
    // The garden is filled now rather than when the garden scene opens: a save in between (quitting on the
    // first loading screen) rebuilds the bushes from the garden and would otherwise write none.
    const auto gardenService = _appLocator->Get<businesslogic::IGardenService>();
    gardenService->KeepUnknownBushes(_playerProfileService->GetUnknownBushes());
    gardenService->UpdateGarden(*_playerProfileService->GetGardenData());
}

// Builds the platform and the services over it, then lets the starter bring the platform up. The
// analytics service is registered before the platform reports ready, so other code can look it up
// from the start.
void AppController::CreateAnalytics() {
    engine::Engine& engine = gameObject().engine();
    engine::Time* time = &engine.time();
    const auto platform = std::make_shared<LocalAnalyticsPlatform>(engine.application().DataPath(),
                                                                   engine.application().Version(),
                                                                   [time] { return time->UtcNowTicks(); });
    const auto analyticsService =
        std::make_shared<analytics::PlatformAnalyticsService>(_appLocator, platform);
    _appLocator->Add<businesslogic::ICrashReportService>(
        std::make_shared<analytics::CrashReportService>(_appLocator));
    _appLocator->Add<businesslogic::IAnalyticsService>(analyticsService);
    // The callback may run after the service is gone. A weak pointer neither keeps the service
    // alive until then nor calls into a dead one.
    const std::weak_ptr<analytics::PlatformAnalyticsService> weakService = analyticsService;
    AnalyticsPlatformStarter::InitAnalyticsPlatform(engine.mainThread(), platform, [weakService] {
        if (const auto service = weakService.lock()) {
            service->SetAnalyticsAvailable(true);
        }
    });
}

void AppController::InitTutorial() {
    if (_content.tutorialSettings == nullptr ||
        _playerProfileService->IsTutorialPassed(*_content.tutorialSettings)) {
        return;
    }
    _appLocator
        ->Add<businesslogic::TutorialService>(std::make_shared<businesslogic::TutorialService>(_appLocator))
        .Add<adapter::ICharacterSpeechModelFactory>(
            std::make_shared<CharacterSpeechModelFactory>(_harvestRecord))
        .Add<adapter::ITutorialModelFactory>(std::make_shared<adapter::TutorialModelFactory>(_appLocator))
        .Add<adapter::ITutorialViewFactory>(
            std::make_shared<TutorialViewFactory>(_appLocator, gameObject().engine()));
}

void AppController::SubscribeSaves() {
    using Action = common::Action<>;
    // One action serves both events, so a change reported by either the application context or the
    // storage runs the same full save.
    const auto save =
        Action::Bind(_playerProfileService, &businesslogic::IPlayerProfileService::UpdateAndSave);
    _appContext->OnChanged().Add(save);
    _appLocator->Get<businesslogic::IStorageService>()->OnUpdateStorage().Add(save);
}

// The engine may enable the object repeatedly, but audio must be registered only once, so the flag
// turns later calls into no-ops. The frame rate is set even after a failed start-up; the locator
// is not touched then, since it may not exist.
void AppController::OnEnable() {
    if (_enabledOnce) {
        return;
    }
    _enabledOnce = true;
    gameObject().engine().application().SetTargetFrameRate(TARGET_FRAME_RATE);
    if (_startUpError != nullptr) {
        return;
    }
    // The menu, when this build has one, shows the sound and music switches.
    auto* audioController = gameObject().GetComponent<AudioController>();
    // Without an audio controller no IAudioService is registered. The menu component is optional
    // too, and its pointer is passed on even when null. Audio joins the locator only after StartUp
    // has returned, so the start-up steps cannot rely on it.
    if (audioController != nullptr) {
        _appLocator->Add<audio::IAudioService>(
            audioController->Init(_appLocator, gameObject().GetComponent<IAudioMenu>()));
    }
}

void AppController::OnApplicationQuit() {
    SaveOnExit("quit");
}

// Saves on the way into the background, because a mobile system may end a paused app without a
// quit callback. Resuming writes nothing.
void AppController::OnApplicationPause(bool paused) {
    if (paused) {
        SaveOnExit("pause");
    }
}

void AppController::SaveOnExit(const char* reason) {
    // Nothing to save when start-up did not get as far as the profile.
    if (_playerProfileService == nullptr || _startUpError != nullptr) {
        return;
    }
    engine::EngineLog::Info("Saving the profile on {}", reason);
    _playerProfileService->UpdateAndSave();
    // The run goes on to its end, but must not end as a success: the player's last state is not kept.
    if (std::string(reason) == "quit" && _saveStatus->LastSaveFailed()) {
        gameObject().engine().application().ReportRunFailure(
            "the final save could not be written, so the last changes of this run are lost");
    }
}

} // namespace ov::main
