/*
 * Keeps a berry's current state and passes each update on to a single handler while that handler
 * is alive.
 */
#include "adapter/berry/BerryModel.h"

#include <utility>

namespace ov::adapter {

BerryModel::BerryModel(std::shared_ptr<data::IBerryEntity> entity) : _entity(std::move(entity)) {}

void BerryModel::SetOnUpdateState(common::Action<std::shared_ptr<data::IBerryStateEntity>> onUpdateState) {
    _onUpdateState = std::move(onUpdateState);
}

void BerryModel::UpdateState(std::shared_ptr<data::IBerryStateEntity> newState, const std::vector<float>&) {
    // Null leaves the last state in place but still reaches the handler, so a berry past its final
    // state keeps that state for a pick.
    if (newState != nullptr) {
        _currentState = newState;
    }
    if (_onUpdateState.IsAlive()) {
        _onUpdateState(std::move(newState));
    }
}

} // namespace ov::adapter
