#pragma once

#include "businesslogic/service/IDelayedTaskService.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace ov::main {

// Each task is a routine of this component waiting in game time, so a pause stretches it and it lives
// across scene loads with the application object.
class DelayedTaskService : public engine::Component, public businesslogic::IDelayedTaskService {
public:
    float GetDelay(const data::OVDelayRule& delayRule) override;
    void LaunchOnDelay(float delaySeconds, common::Action<> action, int executorID) override;
    void DestroyTasksByExecutor(int executorID) override;
    void DestroyAllTasks() override;

    std::size_t TaskCount() const { return _tasks.size(); }

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    struct Task {
        int executorID;
        engine::RoutineHandle routine;
    };

    engine::Routine RunTask(std::uint64_t taskID, float delaySeconds, common::Action<> action);
    static std::string Describe(const common::Action<>& action);

    // Keyed by the service's own task number: the routine needs its key before its handle exists.
    std::map<std::uint64_t, Task> _tasks;
    std::uint64_t _nextTaskID = 1;
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::main
