#pragma once

#include "common/event/Delegate.h"
#include "common/locator/IService.h"

namespace ov::businesslogic {

// Callbacks repeated every period of game time, grouped by executor id for cancelling.
class ITimerService : public virtual common::IService {
public:
    // A second launch of an equal callback for the same executor is ignored.
    virtual void LaunchEveryTimePeriod(float periodSeconds, common::Action<> action, int executorID) = 0;
    // The executor's timers stop at once and leave at the end of the next frame's walk.
    virtual void DestroyTimerByExecutor(int executorID) = 0;
    virtual void DestroyAllTimers() = 0;
};

} // namespace ov::businesslogic
