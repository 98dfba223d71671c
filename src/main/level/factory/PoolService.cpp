/*
 * Keeps weak references to idle objects in one queue per key: CreatePool opens a queue, Spawn
 * takes from its front and Release adds to its back. The pool does not keep its objects alive and
 * does not change their active state on Spawn or Release, so callers switch them on and off.
 */
#include "main/level/factory/PoolService.h"

#include "engine/core/GameObject.h"

#include <stdexcept>

namespace ov::main {

void PoolService::CreatePool(int poolKey, engine::GameObject& item, int size) {
    if (!_copier) {
        throw std::logic_error("PoolService: no copier to fill a pool with");
    }
    std::deque<std::weak_ptr<engine::GameObject>> queue;
    for (int i = 0; i < size; ++i) {
        engine::GameObject& copy = _copier(item);
        copy.transform().SetParent(item.transform().Parent(), false);
        copy.transform().SetPosition(item.transform().Position());
        copy.transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        copy.SetActive(false);
        queue.push_back(copy.shared_from_this());
    }
    // Replaces any queue already under this key; its objects are forgotten here, not destroyed. A
    // size of 0 still opens an empty pool that Release can fill.
    _pools[poolKey] = std::move(queue);
}

std::shared_ptr<engine::GameObject> PoolService::Spawn(int poolKey) {
    const auto found = _pools.find(poolKey);
    if (found == _pools.end()) {
        return nullptr;
    }
    auto& queue = found->second;
    while (!queue.empty()) {
        std::shared_ptr<engine::GameObject> object = queue.front().lock();
        // Dead entries leave the queue for good: with one destroyed object ahead of a live one, a
        // single Spawn removes both and returns the second.
        queue.pop_front();
        if (object != nullptr && !object->IsDestroyed()) {
            return object;
        }
    }
    return nullptr;
}

void PoolService::Release(int poolKey, engine::GameObject& item) {
    const auto found = _pools.find(poolKey);
    if (found != _pools.end()) {
        found->second.push_back(item.shared_from_this());
    }
}

} // namespace ov::main
