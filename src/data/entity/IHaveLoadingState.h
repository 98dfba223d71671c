#pragma once

#include "common/locator/ILocatable.h"
#include "data/enums/LoadingState.h"

namespace ov::data {

// Scene loading waits until none of these that need waiting reports LOADING.
class IHaveLoadingState : public virtual common::ILocatable {
public:
    virtual LoadingState GetLoadingState() const = 0;
    virtual bool IsNeedToBeWaited() const = 0;
};

} // namespace ov::data
