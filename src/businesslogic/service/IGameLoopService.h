#pragma once

#include "common/event/IEvent.h"
#include "common/locator/IService.h"

namespace ov::businesslogic {

// Pause (through the global time scale) and the one-shot level-complete signal.
class IGameLoopService : public virtual common::IService {
public:
    // Every subscription serves one level: LevelComplete drops all subscribers after raising.
    virtual common::IEvent<>& OnLevelComplete() = 0;
    virtual void LevelComplete() = 0;
    virtual common::IEvent<bool>& OnPauseGame() = 0;
    virtual bool PauseGame() const = 0;
    // Sets the time scale to 0 (paused) or 1, then raises OnPauseGame.
    virtual void SetPauseGame(bool value) = 0;
};

} // namespace ov::businesslogic
