/*
 * Runs repeating callbacks from a per-frame Update. Launching stores a task under a key made from
 * its executor and callback. Destroying by executor only marks tasks, which the next Update drops
 * without firing them, whereas DestroyAllTimers empties the map at once.
 */
#include "businesslogic/service/TimerService.h"

#include <cstdint>
#include <vector>

namespace ov::businesslogic {

int TimerService::TaskKey(int executorID, const common::Action<>& action) {
    const auto sum = static_cast<std::uint32_t>(executorID) + static_cast<std::uint32_t>(action.Hash());
    return static_cast<int>(sum);
}

void TimerService::LaunchEveryTimePeriod(float periodSeconds, common::Action<> action, int executorID) {
    const int key = TaskKey(executorID, action);
    // The task already under the key stays, with its own period and elapsed time.
    if (_timerTasks.Contains(key)) {
        return;
    }
    _timerTasks.Add(key, TimerTask(executorID, std::move(action), periodSeconds));
}

void TimerService::DestroyTimerByExecutor(int executorID) {
    for (auto& [key, task] : _timerTasks) {
        if (task.executorID == executorID) {
            task.isDirty = true;
        }
    }
}

void TimerService::DestroyAllTimers() {
    _timerTasks.Clear();
    _dirtyTasks.clear();
}

void TimerService::Update(float deltaSeconds) {
    // The walk goes over the keys it started with and looks each task up again, so a callback that
    // launches or destroys timers cannot pull the map from under the walk.
    std::vector<int> keys;
    keys.reserve(_timerTasks.Count());
    for (const auto& entry : _timerTasks) {
        keys.push_back(entry.first);
    }
    for (const int key : keys) {
        TimerTask* task = _timerTasks.Find(key);
        if (task == nullptr) {
            continue;
        }
        if (task->isDirty) {
            _dirtyTasks.insert(key);
            continue;
        }
        // Reaching the period and firing happen in separate calls. With a period of 1.0 and steps
        // of 0.5 the timer goes 0.5, 1.0, and the third call fires.
        if (task->period > task->timer) {
            task->timer += deltaSeconds;
            continue;
        }
        // Reset before the callback runs, since the callback may remove this task and leave the
        // pointer dangling.
        task->timer = 0.0f;
        if (task->action.IsAlive()) {
            const common::Action<> action = task->action;
            action();
        }
    }
    for (const int key : _dirtyTasks) {
        _timerTasks.Remove(key);
    }
    _dirtyTasks.clear();
}

} // namespace ov::businesslogic
