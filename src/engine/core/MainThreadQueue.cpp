/*
 * Collects callbacks under a mutex and runs them in posting order.
 */
#include "engine/core/MainThreadQueue.h"

#include "engine/core/Engine.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work) {
        return;
    }
    std::lock_guard lock(_mutex);
    _work.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        // The batch runs after the lock is released, so a callback may call Post without
        // deadlocking on the mutex.
        batch.swap(_work);
    }
    for (auto& work : batch) {
        Engine::Guard("main-thread queue", work);
    }
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _work.size();
}

} // namespace engine
