#pragma once

#include "businesslogic/service/IDelayedTaskService.h"
#include "common/event/Delegate.h"
#include "common/locator/ILocator.h"
#include "data/structure/OVDelayRule.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace ov::businesslogic::fakes::emitter {

// Delayed tasks that run only when the test says so. GetDelay answers the rule's delayMin, so each
// scheduled delay names the rule that chose it.
class ManualDelayedTaskService : public IDelayedTaskService {
public:
    struct Task {
        float delay;
        common::Action<> action;
        int executorID;
    };

    float GetDelay(const data::OVDelayRule& delayRule) override { return delayRule.delayMin; }

    void LaunchOnDelay(float delaySeconds, common::Action<> action, int executorID) override {
        tasks.push_back(Task{delaySeconds, std::move(action), executorID});
    }

    void DestroyTasksByExecutor(int executorID) override {
        std::erase_if(tasks, [executorID](const Task& task) { return task.executorID == executorID; });
    }

    void DestroyAllTasks() override { tasks.clear(); }

    // Runs the oldest pending task, as its delay ending would.
    void RunNext() {
        if (tasks.empty()) {
            throw std::logic_error("no task is pending");
        }
        const Task task = tasks.front();
        tasks.erase(tasks.begin());
        task.action();
    }

    std::shared_ptr<common::ILocator> GetLocator() const override { return nullptr; }
    void SetLocator(std::shared_ptr<common::ILocator>) override {}

    std::vector<Task> tasks;
};

} // namespace ov::businesslogic::fakes::emitter
