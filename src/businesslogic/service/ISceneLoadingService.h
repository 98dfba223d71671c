#pragma once

#include "businesslogic/context/IAppContext.h"
#include "common/event/IEvent.h"
#include "common/locator/ILocator.h"
#include "common/locator/IService.h"
#include "data/entity/IBushMetaData.h"
#include "data/enums/GameStage.h"

#include <memory>

namespace ov::businesslogic {

// Switches between the garden and the level behind a loading screen, waiting for everything that reports
// a loading state. One load at a time: a request during a load is ignored.
class ISceneLoadingService : public virtual common::IService {
public:
    static constexpr int MAIN_MENU_SCENE = 1;
    static constexpr int LEVEL_SCENE = 2;

    // Raised when a load has finished: CORE for the level, META otherwise.
    virtual common::IEvent<data::GameStage>& OnSceneChanged() = 0;
    virtual void LoadMainMenu() = 0;
    // The bush becomes the selected one even when the load request is ignored.
    virtual void LoadLevel(std::shared_ptr<data::IBushMetaData> bushMetaData) = 0;
    // Waits from now on for the locator's objects that report a loading state and want to be waited for.
    virtual void UpdateProcesses(const common::ILocator& locator) = 0;
    virtual void Init(std::shared_ptr<IAppContext> appContext) = 0;
};

} // namespace ov::businesslogic
