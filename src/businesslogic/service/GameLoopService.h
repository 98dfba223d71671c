/*
 * Holds the pause flag and the two events of the game loop. Pausing drives the injected time-scale
 * setter as well as the event, while completing a level raises its event and empties the
 * subscriber list, so listeners must subscribe again for each level.
 */
#pragma once

#include "businesslogic/service/IGameLoopService.h"
#include "common/event/Event.h"
#include "common/locator/ILocator.h"

#include <functional>
#include <memory>

namespace ov::businesslogic {

class GameLoopService : public IGameLoopService {
public:
    // The engine's global time scale; a pause sets it to 0, which freezes every game-time wait.
    using TimeScaleSetter = std::function<void(float)>;

    explicit GameLoopService(TimeScaleSetter setTimeScale);

    common::IEvent<>& OnLevelComplete() override { return _onLevelComplete; }
    void LevelComplete() override;
    common::IEvent<bool>& OnPauseGame() override { return _onPauseGame; }
    bool PauseGame() const override { return _isGamePaused; }
    // The flag is stored before the setter and the event run, so handlers already read the new
    // state. Setting the same value again still raises the event.
    void SetPauseGame(bool value) override;

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    TimeScaleSetter _setTimeScale;
    bool _isGamePaused = false;
    common::Event<> _onLevelComplete;
    common::Event<bool> _onPauseGame;
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::businesslogic
