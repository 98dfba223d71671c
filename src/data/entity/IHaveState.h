#pragma once

#include "common/event/Delegate.h"

#include <vector>

namespace ov::data {

template <typename T> class IHaveState {
public:
    virtual ~IHaveState() = default;

    virtual T State() const = 0;
    virtual const common::Action<T>& OnUpdateState() const = 0;
    virtual void SetOnUpdateState(common::Action<T> onUpdateState) = 0;
    // The only option the game passes is the state's duration in seconds.
    virtual void UpdateState(T newState, const std::vector<float>& options) = 0;
};

} // namespace ov::data
