#pragma once

#include "adapter/bush/IBushAdapter.h"
#include "adapter/tutorial/ITutorialAdapter.h"
#include "businesslogic/context/IContextData.h"
#include "businesslogic/context/LevelContext.h"
#include "businesslogic/emitter/ICounterService.h"
#include "businesslogic/emitter/IEmittingService.h"
#include "businesslogic/service/IGameLoopService.h"
#include "common/locator/ILocator.h"
#include "common/locator/LocatorSource.h"
#include "data/entity/IBushMetaData.h"
#include "data/entity/ITutorialEntity.h"
#include "engine/core/Component.h"
#include "main/level/controller/LevelLoadingState.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace ov::main {

class BerryView;
class CameraController;
class UIBerriesCounter;
class UIGameOver;
class UILevel;

// The conductor of one level: builds the level's services on a locator chained to the application's,
// creates the bush, runs the countdown once the bush is ready, watches for the end, stores the harvest and
// shows the result. One controller per scene load.
class LevelController : public engine::Component {
public:
    static constexpr int START_DELAY = 3;

    // The phases a level goes through, as the automation reports them.
    enum class Phase { LOADING, COUNTDOWN, PICKING, RESULT };

    // uiLocator carries UILevel, UIBerriesCounter and UIGameOver; this object carries a CameraController.
    // appLocator gives the started application's locator. Without tutorial settings the level starts as for
    // a player who has passed the tutorial.
    LevelController(engine::GameObject& uiLocator, common::LocatorSource appLocator,
                    std::shared_ptr<data::ITutorialEntity> tutorialSettings = nullptr);

    const std::shared_ptr<common::ILocator>& Locator() const { return _locator; }

    // The result panel's button.
    void OpenMainMenu();
    // The menu's exit: stops emission (the bush drops its berries) and completes the level at once.
    void Quit();

    Phase GetPhase() const;
    const std::shared_ptr<data::IBushMetaData>& BushData() const { return _bushData; }
    std::shared_ptr<businesslogic::ICounterService> CounterService() const { return _berryCounterService; }
    std::shared_ptr<businesslogic::ILevelContext> LevelContext() const { return _levelContext; }
    // The views of the berries on the bush now.
    std::vector<BerryView*> BerryViews() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitTweening();
    void InitLevel(std::shared_ptr<businesslogic::IContextData> bush);
    void UpdateLoadingState(std::shared_ptr<businesslogic::IContextData> bush);
    void LaunchLevel();
    void StartEmitting();
    void CheckGameProgress();
    void SaveLevelProgress();
    void ShowGameOverScreen();

    common::LocatorSource _appLocatorSource;
    std::shared_ptr<common::ILocator> _appLocator;
    std::shared_ptr<data::IBushMetaData> _bushData;
    std::shared_ptr<adapter::IBushAdapter> _bushAdapter;
    std::shared_ptr<data::ITutorialEntity> _tutorialSettings;
    std::shared_ptr<adapter::ITutorialAdapter> _tutorialAdapter;
    std::shared_ptr<common::ILocator> _locator;
    std::shared_ptr<businesslogic::ICounterService> _berryCounterService;
    std::shared_ptr<businesslogic::IEmittingService> _emittingService;
    std::shared_ptr<businesslogic::IGameLoopService> _gameLoopService;
    std::shared_ptr<businesslogic::LevelContext> _levelContext;
    engine::GameObject* _uiLocator;
    UILevel* _uiLevel = nullptr;
    UIBerriesCounter* _uiBerriesCounter = nullptr;
    UIGameOver* _uiGameOver = nullptr;
    CameraController* _cameraController = nullptr;
    std::shared_ptr<LevelLoadingState> _loadingState = std::make_shared<LevelLoadingState>();
    // Berries whose views have reached the bush; the emitted ones beyond it are still loading.
    int _arrivedBerries = 0;
    int _lastActiveCount = 0;
    bool _isLaunched = false;
    bool _isEmitting = false;
    bool _isLevelOver = false;
};

} // namespace ov::main
