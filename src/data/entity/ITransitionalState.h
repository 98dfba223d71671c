#pragma once

#include "data/entity/IState.h"

namespace ov::data {

template <typename T> class ITransitionalState : public virtual IState {
public:
    // Seconds spent in this state.
    virtual float LifeTime() const = 0;
    // Null for the last state of a chain.
    virtual T NextState() const = 0;
};

} // namespace ov::data
