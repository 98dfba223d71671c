#pragma once

#include "common/event/Delegate.h"
#include "common/locator/IService.h"
#include "data/structure/OVDelayRule.h"

namespace ov::businesslogic {

// Callbacks run once after a delay of game time; a pause stretches the wait. Callers group their tasks
// under an executor id (their own identity hash) so they can cancel them together.
class IDelayedTaskService : public virtual common::IService {
public:
    // Uniform between the rule's delayMin and delayMax.
    virtual float GetDelay(const data::OVDelayRule& delayRule) = 0;
    virtual void LaunchOnDelay(float delaySeconds, common::Action<> action, int executorID) = 0;
    // A destroyed task never runs its action.
    virtual void DestroyTasksByExecutor(int executorID) = 0;
    virtual void DestroyAllTasks() = 0;
};

} // namespace ov::businesslogic
