/*
 * Switches scenes behind the loading screen, one load at a time. A load request starts
 * LoadingRoutine, which waits for the current processes, loads the scene, waits again, hides the
 * screen and then announces the new stage. Init must have supplied the application context before
 * LoadLevel is called.
 */
#include "main/app/SceneLoadingService.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <utility>

namespace ov::main {

void SceneLoadingService::LoadMainMenu() {
    LoadGameSceneById(MAIN_MENU_SCENE);
}

void SceneLoadingService::LoadLevel(std::shared_ptr<data::IBushMetaData> bushMetaData) {
    _appContext->UpdateSelectedBush(std::move(bushMetaData));
    LoadGameSceneById(LEVEL_SCENE);
}

void SceneLoadingService::UpdateProcesses(const common::ILocator& locator) {
    std::vector<std::weak_ptr<data::IHaveLoadingState>> processes;
    // Only objects that ask to be waited for are kept, and the new set replaces the old one, even
    // when it is empty.
    for (const auto& locatable : locator.GetAll()) {
        auto process = std::dynamic_pointer_cast<data::IHaveLoadingState>(locatable);
        if (process != nullptr && process->IsNeedToBeWaited()) {
            processes.push_back(process);
        }
    }
    _processes = std::move(processes);
}

void SceneLoadingService::Init(std::shared_ptr<businesslogic::IAppContext> appContext) {
    _appContext = std::move(appContext);
}

void SceneLoadingService::SetLoadingScreen(engine::GameObject& loadingScreen) {
    _loadingScreen = loadingScreen.weak_from_this();
}

bool SceneLoadingService::WaitForProcesses() {
    if (!_processes) {
        return false;
    }
    // One loading process is enough to go on waiting; processes that have been destroyed no longer
    // count.
    for (const auto& weakProcess : *_processes) {
        const auto process = weakProcess.lock();
        if (process != nullptr && process->GetLoadingState() == data::LoadingState::LOADING) {
            return true;
        }
    }
    _processes.reset();
    return false;
}

void SceneLoadingService::LoadGameSceneById(int sceneId) {
    // A request made during a load is dropped, not queued.
    if (_loadingSceneProcess) {
        return;
    }
    // The routine's first step always ends in a wait, so it cannot finish before the handle is kept.
    const engine::RoutineHandle handle = StartRoutine(LoadingRoutine(sceneId));
    if (handle.IsValid()) {
        _loadingSceneProcess = handle;
    }
}

engine::Routine SceneLoadingService::LoadingRoutine(int sceneId) {
    SetLoadingScreenActive(true);
    do {
        co_await engine::NextFrame();
    } while (WaitForProcesses());

    const auto operation = gameObject().engine().scenes().LoadSceneAsync(sceneId);
    while (!operation->IsDone()) {
        co_await engine::NextFrame();
    }
    // UpdateProcesses may have handed in a new set during the load, so the screen stays up until
    // that has finished too.
    while (WaitForProcesses()) {
        co_await engine::NextFrame();
    }

    SetLoadingScreenActive(false);
    // Cleared before the result is checked and announced, so a failed load does not block the next
    // one and a listener can start another load from the event.
    _loadingSceneProcess.reset();
    if (!operation->Succeeded()) {
        // Announcing a stage that did not open would have the listeners act on the wrong scene.
        engine::EngineLog::Error("Scene {} could not be loaded", sceneId);
        co_return;
    }
    _onSceneChanged.Invoke(sceneId == LEVEL_SCENE ? data::GameStage::CORE : data::GameStage::META);
}

void SceneLoadingService::SetLoadingScreenActive(bool active) {
    if (const auto screen = _loadingScreen.lock()) {
        screen->SetActive(active);
    }
}

} // namespace ov::main
