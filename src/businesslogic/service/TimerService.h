#pragma once

#include "businesslogic/service/ITimerService.h"
#include "common/locator/ILocator.h"
#include "data/structure/OrderedMap.h"

#include <memory>
#include <unordered_set>

namespace ov::businesslogic {

// Repeating timers walked once per frame by the engine-bound component that owns this service.
class TimerService : public ITimerService {
public:
    struct TimerTask {
        TimerTask(int taskExecutorID, common::Action<> taskAction, float taskPeriod)
            : executorID(taskExecutorID), action(std::move(taskAction)), period(taskPeriod) {}

        int executorID;
        common::Action<> action;
        float period;
        float timer = 0.0f;
        bool isDirty = false;
    };

    // The key of a timer: the executor id plus the callback's hash, wrapping at 32 bits.
    static int TaskKey(int executorID, const common::Action<>& action);

    void LaunchEveryTimePeriod(float periodSeconds, common::Action<> action, int executorID) override;
    void DestroyTimerByExecutor(int executorID) override;
    void DestroyAllTimers() override;

    // One frame of game time: a task whose period is reached fires and restarts from 0 instead of taking
    // the frame's time; dirty tasks leave the map after the walk.
    void Update(float deltaSeconds);

    bool HasTask(int key) const { return _timerTasks.Contains(key); }
    std::size_t TaskCount() const { return _timerTasks.Count(); }

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    data::OrderedMap<int, TimerTask> _timerTasks;
    std::unordered_set<int> _dirtyTasks;
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::businesslogic
