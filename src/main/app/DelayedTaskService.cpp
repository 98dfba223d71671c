/*
 * Runs actions after a delay, with one coroutine per task and a map from task number to executor
 * and routine handle. A launched task ends in one of two ways: its wait runs out and RunTask drops
 * the entry and calls the action, or a Destroy call drops the entry and stops the routine. The
 * entry goes first on both paths, so the map lists only what is still pending.
 */
#include "main/app/DelayedTaskService.h"

#include "engine/core/EngineLog.h"
#include "util/random/Random.h"

#include <fmt/format.h>

#include <vector>

namespace ov::main {

float DelayedTaskService::GetDelay(const data::OVDelayRule& delayRule) {
    return util::Random::Range(delayRule.delayMin, delayRule.delayMax);
}

void DelayedTaskService::LaunchOnDelay(float delaySeconds, common::Action<> action, int executorID) {
    const std::uint64_t taskID = _nextTaskID++;
    _tasks.emplace(taskID, Task{executorID, {}});
    const engine::RoutineHandle handle = StartRoutine(RunTask(taskID, delaySeconds, std::move(action)));
    if (!handle.IsValid()) {
        _tasks.erase(taskID);
        return;
    }
    // The routine may already have finished inside StartRoutine and removed its entry, so the
    // handle is stored only if the entry is still there.
    if (auto found = _tasks.find(taskID); found != _tasks.end()) {
        found->second.routine = handle;
    }
}

void DelayedTaskService::DestroyTasksByExecutor(int executorID) {
    std::vector<std::uint64_t> owned;
    for (const auto& [taskID, task] : _tasks) {
        if (task.executorID == executorID) {
            owned.push_back(taskID);
        }
    }
    for (const std::uint64_t taskID : owned) {
        const auto found = _tasks.find(taskID);
        if (found == _tasks.end()) {
            continue;
        }
        // Copied out first, because erasing the entry invalidates the iterator.
        const engine::RoutineHandle routine = found->second.routine;
        _tasks.erase(found);
        StopRoutine(routine);
    }
}

void DelayedTaskService::DestroyAllTasks() {
    auto tasks = std::move(_tasks);
    // A moved-from map has unspecified contents, so it is emptied explicitly before any routine
    // stops.
    _tasks.clear();
    for (const auto& entry : tasks) {
        StopRoutine(entry.second.routine);
    }
}

engine::Routine DelayedTaskService::RunTask(std::uint64_t taskID, float delaySeconds,
                                            common::Action<> action) {
    co_await engine::WaitForSeconds(delaySeconds);
    const auto found = _tasks.find(taskID);
    if (found == _tasks.end()) {
        engine::EngineLog::Info("invoking task = " + Describe(action) + ", task exists = False");
        co_return;
    }
    // Removed before the call, so an action that throws leaves no task behind.
    _tasks.erase(found);
    if (action.IsAlive()) {
        action();
    }
}

std::string DelayedTaskService::Describe(const common::Action<>& action) {
    return fmt::format("action {:#x}", action.Hash());
}

} // namespace ov::main
