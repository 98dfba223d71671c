#pragma once

#include "businesslogic/service/ISceneLoadingService.h"
#include "common/event/Event.h"
#include "data/entity/IHaveLoadingState.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
}

namespace ov::main {

// A component of the application object, so it lives across scene loads and its routine with it.
class SceneLoadingService : public engine::Component, public businesslogic::ISceneLoadingService {
public:
    common::IEvent<data::GameStage>& OnSceneChanged() override { return _onSceneChanged; }
    void LoadMainMenu() override;
    void LoadLevel(std::shared_ptr<data::IBushMetaData> bushMetaData) override;
    void UpdateProcesses(const common::ILocator& locator) override;
    void Init(std::shared_ptr<businesslogic::IAppContext> appContext) override;

    // The full-screen display shown while a scene loads.
    void SetLoadingScreen(engine::GameObject& loadingScreen);
    bool IsLoading() const { return _loadingSceneProcess.has_value(); }
    // True when the caller must go on waiting; drops the set once nothing in it is loading.
    bool WaitForProcesses();

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    void LoadGameSceneById(int sceneId);
    engine::Routine LoadingRoutine(int sceneId);
    void SetLoadingScreenActive(bool active);

    std::shared_ptr<businesslogic::IAppContext> _appContext;
    std::weak_ptr<engine::GameObject> _loadingScreen;
    // Held weakly: a scene's objects must not outlive the scene just because a wait still lists them.
    std::optional<std::vector<std::weak_ptr<data::IHaveLoadingState>>> _processes;
    std::optional<engine::RoutineHandle> _loadingSceneProcess;
    common::Event<data::GameStage> _onSceneChanged;
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::main
