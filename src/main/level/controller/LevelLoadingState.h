#pragma once

#include "data/entity/IHaveLoadingState.h"

namespace ov::main {

// The level's loading state as the scene loader waits for it. The controller's locator owns it, and the
// controller owns the locator: registering the controller itself would keep the level alive for ever.
class LevelLoadingState : public data::IHaveLoadingState {
public:
    data::LoadingState GetLoadingState() const override { return _state; }
    bool IsNeedToBeWaited() const override { return true; }
    void SetLoadingState(data::LoadingState state) { _state = state; }

private:
    data::LoadingState _state = data::LoadingState::NULL_;
};

} // namespace ov::main
