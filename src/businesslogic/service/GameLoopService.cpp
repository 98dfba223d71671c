#include "businesslogic/service/GameLoopService.h"

#include <stdexcept>
#include <utility>

namespace ov::businesslogic {

GameLoopService::GameLoopService(TimeScaleSetter setTimeScale) : _setTimeScale(std::move(setTimeScale)) {
    if (!_setTimeScale) {
        throw std::invalid_argument("GameLoopService: the time-scale setter is empty");
    }
}

void GameLoopService::LevelComplete() {
    // The list is taken before the raise, so a handler that throws still leaves no subscriber behind;
    // whoever subscribes during the raise is dropped as well.
    common::Event<> subscribers = std::move(_onLevelComplete);
    _onLevelComplete = common::Event<>();
    subscribers.Invoke();
    _onLevelComplete.Clear();
}

void GameLoopService::SetPauseGame(bool value) {
    _isGamePaused = value;
    _setTimeScale(value ? 0.0f : 1.0f);
    _onPauseGame.Invoke(value);
}

} // namespace ov::businesslogic
