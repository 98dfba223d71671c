#pragma once

#include "businesslogic/service/HarvestRecord.h"

#include "ads/AdService.h"
#include "ads/mediation/MediationAdProvider.h"
#include "businesslogic/context/IAppContext.h"
#include "businesslogic/profile/IPlayerProfileService.h"
#include "businesslogic/save/SaveStatusService.h"
#include "common/locator/ILocator.h"
#include "engine/core/Component.h"
#include "main/content/GameContent.h"

#include <exception>
#include <memory>
#include <optional>

namespace ov::main {

class SceneLoadingService;

// The composition root, on the bootstrap scene's object next to the scene-loading, delayed-task and timer
// services. Creating it builds the application context, the application locator and every application
// service in a fixed order: several constructors look their collaborators up at once.
class AppController : public engine::Component {
public:
    explicit AppController(GameContent content, std::optional<int> startLevel = std::nullopt);

    const std::shared_ptr<common::ILocator>& AppLocator() const { return _appLocator; }
    const std::shared_ptr<businesslogic::IAppContext>& AppContext() const { return _appContext; }
    const GameContent& Content() const { return _content; }
    std::shared_ptr<data::ITutorialEntity> TutorialSettings() const { return _content.tutorialSettings; }
    // The ad service, its provider and the network it shows ads from; null before start-up got to them.
    const std::shared_ptr<ads::AdService>& AdService() const { return _adService; }
    const std::shared_ptr<ads::MediationAdProvider>& AdProvider() const { return _adProvider; }
    // Set when start-up threw; the error also went to the engine log.
    std::exception_ptr StartUpError() const { return _startUpError; }

    void Awake() override;
    void OnEnable() override;
    // The profile is rebuilt from the live services and written.
    void OnApplicationQuit() override;
    // A phone may kill a game in the background without warning, so going there saves too.
    void OnApplicationPause(bool paused) override;

private:
    void StartUp();
    void RegisterServices(const std::shared_ptr<SceneLoadingService>& sceneLoadingService);
    void CreateProfileService();
    void CreateLocalization();
    void CreateConsentAndAds();
    void FeedProfileIntoContexts();
    // The tutorial's services, only while the profile has not passed the tutorial.
    void InitTutorial();
    void CreateAnalytics();
    void SubscribeSaves();
    void SaveOnExit(const char* reason);

    GameContent _content;
    std::optional<int> _startLevel;
    std::shared_ptr<common::ILocator> _appLocator;
    std::shared_ptr<businesslogic::HarvestRecord> _harvestRecord =
        std::make_shared<businesslogic::HarvestRecord>();
    std::shared_ptr<businesslogic::IAppContext> _appContext;
    std::shared_ptr<businesslogic::IPlayerProfileService> _playerProfileService;
    std::shared_ptr<ads::AdService> _adService;
    std::shared_ptr<ads::MediationAdProvider> _adProvider;
    std::shared_ptr<businesslogic::ISaveStatusService> _saveStatus =
        std::make_shared<businesslogic::SaveStatusService>();
    std::exception_ptr _startUpError;
    bool _enabledOnce = false;
};

} // namespace ov::main
