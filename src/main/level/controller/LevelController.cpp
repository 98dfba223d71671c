/*
 * Runs one level from loading to result. Awake builds the level's services on top of the
 * application's locator and subscribes the handlers, and Start creates the bush adapter that works
 * with them. When the level context receives its bush, the camera is framed, loading is reported
 * READY and the tutorial or the countdown begins, after which berries are emitted. Each change of
 * the active berries is checked for the end of the level. Finishing and quitting both go through
 * the game loop's LevelComplete, which saves the harvest and shows the result panel.
 */
#include "main/level/controller/LevelController.h"

#include "adapter/berry/IBerryAdapter.h"
#include "main/level/view/BerryView.h"

#include "adapter/bush/BushAdapter.h"
#include "adapter/tutorial/TutorialAdapter.h"
#include "audio/IAudioService.h"
#include "businesslogic/emitter/BerryCounterService.h"
#include "businesslogic/emitter/BerryEmitterService.h"
#include "businesslogic/i18n/II18nService.h"
#include "businesslogic/positioning/ParentalPositioningFactory.h"
#include "businesslogic/positioning/PhysicRaycastService.h"
#include "businesslogic/service/HarvestRecord.h"
#include "businesslogic/service/IBushService.h"
#include "businesslogic/service/ISceneLoadingService.h"
#include "businesslogic/service/IStorageService.h"
#include "data/locator/ComplexLocator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSystem.h"
#include "main/level/controller/HarvestMoment.h"
#include "main/level/factory/BerryViewFactory.h"
#include "main/level/factory/BushViewFactory.h"
#include "main/level/physics/PhysicRaycastQuery.h"
#include "main/level/ui/UIBerriesCounter.h"
#include "main/level/ui/UIGameOver.h"
#include "main/level/ui/UILevel.h"
#include "main/level/view/CameraController.h"
#include "main/menu/MainMenuController.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace ov::main {

namespace {

// Four candidate positions per berry of the quota.
constexpr int POSITIONS_PER_BERRY = 4;

// Turns a missing component into an error that names it, so a wrongly assembled scene fails in
// Awake and not at some later null pointer.
template <typename T> T& RequireComponent(engine::GameObject& object, const char* what) {
    T* component = object.GetComponent<T>();
    if (component == nullptr) {
        throw std::logic_error(std::string("LevelController: ") + what + " is missing");
    }
    return *component;
}

} // namespace

// Only stores its arguments. The application locator is a source that is first called in Awake,
// and the UI object is held by plain pointer, so it has to be alive when Awake reads its
// components.
LevelController::LevelController(engine::GameObject& uiLocator, common::LocatorSource appLocator,
                                 std::shared_ptr<data::ITutorialEntity> tutorialSettings)
    : _appLocatorSource(std::move(appLocator)), _tutorialSettings(std::move(tutorialSettings)),
      _uiLocator(&uiLocator) {}

void LevelController::Awake() {
    // Set before anything that can throw. Only UpdateLoadingState moves it on to READY, once the
    // bush is there.
    _loadingState->SetLoadingState(data::LoadingState::LOADING);
    InitTweening();

    engine::Engine& engine = gameObject().engine();
    _appLocator = _appLocatorSource ? _appLocatorSource() : nullptr;
    if (_appLocator == nullptr) {
        throw std::logic_error("LevelController: no started application");
    }
    const auto appLocator = _appLocator;
    // Kept for the whole level, so the progress is saved to the bush that was current at this
    // point.
    _bushData = appLocator->Get<businesslogic::IAppContext>()->CurrentBush();
    if (_bushData == nullptr || _bushData->BushEntity() == nullptr) {
        throw std::logic_error("LevelController: no bush was selected for the level");
    }
    const auto bushEntity = _bushData->BushEntity();
    // Sizes the positioning factory below: a level of 30 berries asks for 30 * 4 = 120 candidate
    // positions.
    const int berriesCountLevel = bushEntity->BerriesCountLevel();

    _levelContext = std::make_shared<businesslogic::LevelContext>();
    _cameraController = &RequireComponent<CameraController>(gameObject(), "the CameraController");
    const auto berryViewFactory = std::make_shared<BerryViewFactory>(engine);

    auto* physics = engine.GetSystem<engine::PhysicsSystem>();
    if (physics == nullptr) {
        throw std::logic_error("LevelController: the engine has no physics");
    }
    // The level's own services are added to this locator and not to the application's, while
    // lookups of application services still work through it.
    _locator =
        std::make_shared<data::ComplexLocator>(std::vector<std::shared_ptr<common::ILocator>>{appLocator});
    _locator->Add<adapter::IBerryViewFactory>(berryViewFactory)
        .Add<adapter::IBushViewFactory>(std::make_shared<BushViewFactory>(engine))
        .Add<businesslogic::IParentalPositioningFactory>(
            std::make_shared<businesslogic::ParentalPositioningFactory>(berriesCountLevel *
                                                                        POSITIONS_PER_BERRY))
        .Add<businesslogic::IPhysicRaycastService>(std::make_shared<businesslogic::PhysicRaycastService>(
            std::make_shared<PhysicRaycastQuery>(*physics)))
        .Add<businesslogic::ILevelContext>(_levelContext);

    // The emitter and the counter are handed the locator, so whatever they look up while being
    // constructed has to be added above them.
    _emittingService =
        std::make_shared<businesslogic::BerryEmitterService>(bushEntity->DelaySettings(), _locator);
    _locator->Add<businesslogic::IEmittingService>(_emittingService);
    _berryCounterService = std::make_shared<businesslogic::BerryCounterService>(*bushEntity, _locator);
    _locator->Add<businesslogic::ICounterService>(_berryCounterService);

    _uiLevel = &RequireComponent<UILevel>(*_uiLocator, "the UILevel");
    _uiBerriesCounter = &RequireComponent<UIBerriesCounter>(*_uiLocator, "the UIBerriesCounter");
    _uiGameOver = &RequireComponent<UIGameOver>(*_uiLocator, "the UIGameOver");
    // The icon is dereferenced here, so the bush's dependent entity must have a core icon.
    _uiBerriesCounter->Init(*_locator, *berryViewFactory->GetCoreIcon(bushEntity->DependentEntity()));
    _uiLevel->SetAudioService(_locator->Get<audio::IAudioService>());
    _uiLevel->SetTextService(_locator->Get<businesslogic::II18nService>());

    _gameLoopService = _locator->Get<businesslogic::IGameLoopService>();
    _gameLoopService->OnLevelComplete().Add(
        common::Action<>::Bind(this, &LevelController::SaveLevelProgress));
    _gameLoopService->OnLevelComplete().Add(
        common::Action<>::Bind(this, &LevelController::ShowGameOverScreen));

    _levelContext->ActiveBerries().OnChange().Add(
        common::Action<>::Bind(_uiBerriesCounter, &UIBerriesCounter::UpdateCounterUI));
    _levelContext->ActiveBerries().OnChange().Add(
        common::Action<>::Bind(this, &LevelController::CheckGameProgress));

    using BushHandler = common::Action<std::shared_ptr<businesslogic::IContextData>>;
    // Also ends with the camera framing, which lives on another object.
    CameraController& camera = *_cameraController;
    _levelContext->Bush().OnSet().Add(BushHandler::From(
        *this, ov::base::OwnerBound(camera, [&camera](std::shared_ptr<businesslogic::IContextData> bush) {
            camera.AdjustCameraOnTransform(std::move(bush));
        })));
    _levelContext->Bush().OnSet().Add(BushHandler::Bind(this, &LevelController::UpdateLoadingState));
    _levelContext->Bush().OnSet().Add(BushHandler::Bind(this, &LevelController::InitLevel));

    // Has to be in the locator before UpdateProcesses is given it on the next line, or the scene
    // loading could not find this level's state there.
    _locator->Add<data::IHaveLoadingState>(_loadingState);
    _locator->Get<businesslogic::ISceneLoadingService>()->UpdateProcesses(*_locator);

    auto* mainMenu = engine.FindObjectOfType<MainMenuController>(true);
    if (mainMenu == nullptr) {
        throw std::logic_error("LevelController: the main menu is missing");
    }
    mainMenu->InitExitButton(common::Action<>::Bind(this, &LevelController::Quit));
}

void LevelController::InitTweening() {
    // Tweens keep running while the game is paused (the result panel slides in during a pause too).
    auto* tweens = gameObject().engine().GetSystem<engine::TweenSystem>();
    if (tweens == nullptr) {
        throw std::logic_error("LevelController: the engine has no tweens");
    }
    // Both are defaults of the engine's tween system, so they also reach tweens that other objects
    // start without settings of their own.
    tweens->SetDefaultIndependentUpdate(true);
    tweens->SetDefaultEase(engine::Ease::LINEAR);
}

// Needs the locator and bush data from Awake. Creating the adapter here also means that the bush
// handlers are already subscribed by then.
void LevelController::Start() {
    _bushAdapter = std::make_shared<adapter::BushAdapter>(_bushData->BushEntity(), _locator);
}

void LevelController::UpdateLoadingState(std::shared_ptr<businesslogic::IContextData>) {
    _loadingState->SetLoadingState(data::LoadingState::READY);
}

// StartTutorial returning false means there is no tutorial to wait for, so the level launches at
// once; otherwise LaunchLevel is left to the callback. Should both happen, the _isLaunched guard
// allows only one countdown.
void LevelController::InitLevel(std::shared_ptr<businesslogic::IContextData>) {
    _tutorialAdapter =
        std::make_shared<adapter::TutorialAdapter>(_locator, _tutorialSettings, data::GameStage::CORE);
    if (!_tutorialAdapter->StartTutorial({}, common::Action<>::Bind(this, &LevelController::LaunchLevel))) {
        LaunchLevel();
    }
}

void LevelController::LaunchLevel() {
    // A tutorial that ends after the player quit must not start a countdown behind the result panel.
    if (_isLevelOver || _isLaunched) {
        return;
    }
    _isLaunched = true;
    _uiLevel->StartCounter(START_DELAY, [this] { StartEmitting(); });
}

void LevelController::StartEmitting() {
    // Checked again because the level can end between the start of the countdown and its last
    // tick.
    if (_isLevelOver) {
        return;
    }
    _isEmitting = true;
    _emittingService->Emit();
}

void LevelController::CheckGameProgress() {
    const int activeCount = _levelContext->ActiveBerries().Count();
    // Only rises count as arrivals, while the last count follows falls as well. For counts of 2, 1
    // and 3 the sum goes 2, 2, 4: the berry that left is not subtracted, and the next rise is
    // measured from 1.
    if (activeCount > _lastActiveCount) {
        _arrivedBerries += activeCount - _lastActiveCount;
    }
    _lastActiveCount = activeCount;
    // Both conditions are needed: the quota can be reached while berries still hang on the bush,
    // and the bush can be empty for a moment in mid-level.
    if (!_berryCounterService->IsTotalCountObtained() || _berryCounterService->ActiveCount() != 0) {
        return;
    }
    // The last berry of the quota may still be loading its view: the level ends once it has come and gone,
    // rather than showing it on a finished level.
    if (const auto bush = std::dynamic_pointer_cast<adapter::BushAdapter>(_bushAdapter)) {
        for (const auto& berry : bush->BerryAdapters()) {
            // A model without a view is a berry still on its way. Returning leaves the decision to
            // the next change of the active berries.
            if (berry->Model() != nullptr && berry->View() == nullptr) {
                return;
            }
        }
    }
    _gameLoopService->LevelComplete();
}

// Runs for a finished level and for one that was quit, so berries collected before quitting are
// stored too.
void LevelController::SaveLevelProgress() {
    const auto appLocator = _appLocator;
    appLocator->Get<businesslogic::IBushService>()->RecalculateRestoringTime(*_bushData);
    appLocator->Get<businesslogic::IStorageService>()->UpdateStorage(
        businesslogic::IStorageService::BerryAmount(_bushData->BushEntity()->DependentEntity(),
                                                    _berryCounterService->CollectedCount()));
    appLocator->Get<businesslogic::HarvestRecord>()->Record(_berryCounterService->CollectedCount());
    // Unlike the services above, the moment is optional: without one registered, the harvest is
    // stored but not kept for showing in the garden.
    if (const auto moment = appLocator->Get<HarvestMoment>()) {
        moment->Record(_bushData->Position(), _berryCounterService->CollectedCount());
    }
}

void LevelController::ShowGameOverScreen() {
    // From here on GetPhase reports RESULT, and LaunchLevel and StartEmitting return without doing
    // anything.
    _isLevelOver = true;
    // Quitting during the countdown: no berry may start behind the result panel.
    _uiLevel->StopCounter();
    _uiGameOver->GameOver(*_locator);
}

void LevelController::OpenMainMenu() {
    _locator->Get<businesslogic::ISceneLoadingService>()->LoadMainMenu();
}

// Emission is stopped before the level is completed. This skips the conditions of
// CheckGameProgress, so berries may still be active when the result panel appears.
void LevelController::Quit() {
    _emittingService->StopEmitting();
    _gameLoopService->LevelComplete();
}

// The flags are tested from the latest phase to the earliest because earlier ones stay set:
// quitting during the countdown leaves _isLaunched true, yet the phase must be RESULT.
LevelController::Phase LevelController::GetPhase() const {
    if (_isLevelOver) {
        return Phase::RESULT;
    }
    if (_isEmitting) {
        return Phase::PICKING;
    }
    return _isLaunched ? Phase::COUNTDOWN : Phase::LOADING;
}

// Each member is checked because Awake may have thrown before setting it, or Start may not have
// run.
void LevelController::OnDestroy() {
    if (_gameLoopService != nullptr) {
        // Built from the same object and method as in Awake, which is what identifies the handler
        // to remove. Left subscribed, it would be called on a destroyed controller.
        _gameLoopService->OnLevelComplete().Remove(
            common::Action<>::Bind(this, &LevelController::SaveLevelProgress));
        _gameLoopService->OnLevelComplete().Remove(
            common::Action<>::Bind(this, &LevelController::ShowGameOverScreen));
    }
    if (_locator != nullptr) {
        _locator->Get<audio::IAudioService>()->StopSounds();
    }
    if (_bushAdapter != nullptr) {
        _bushAdapter->Destroy();
    }
    if (_tutorialAdapter != nullptr) {
        _tutorialAdapter->Destroy();
    }
}

// The pointers are not owning, so use them at once and do not keep them: a picked berry's view can
// go away. Before Awake has made the context the list is empty.
std::vector<BerryView*> LevelController::BerryViews() const {
    std::vector<BerryView*> views;
    const auto context = _levelContext;
    if (context == nullptr) {
        return views;
    }
    for (const auto& data : context->ActiveBerries().Field()) {
        const auto adapter = std::dynamic_pointer_cast<adapter::IBerryAdapter>(data);
        const auto view =
            adapter == nullptr ? nullptr : std::dynamic_pointer_cast<BerryView>(adapter->View());
        // Covers data that is no berry adapter, a berry whose view has not arrived and a view of
        // another type, all of which end up null here.
        if (view != nullptr && !view->IsDestroyed()) {
            views.push_back(view.get());
        }
    }
    return views;
}

} // namespace ov::main
