#pragma once

#include "common/locator/IService.h"
#include "main/level/factory/IPoolService.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace ov::main {

// A pool of scene objects: first in, first out per key. Objects destroyed while kept are skipped.
class PoolService : public IPoolService<engine::GameObject>, public virtual common::IService {
public:
    // Makes one copy of an object; a scene object has no generic clone, so the owner of the template says
    // how it is built.
    using Copier = std::function<engine::GameObject&(engine::GameObject& item)>;

    explicit PoolService(Copier copier = nullptr) : _copier(std::move(copier)) {}

    // Throws std::logic_error when the service was made without a copier.
    void CreatePool(int poolKey, engine::GameObject& item, int size) override;
    std::shared_ptr<engine::GameObject> Spawn(int poolKey) override;
    void Release(int poolKey, engine::GameObject& item) override;

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    std::map<int, std::deque<std::weak_ptr<engine::GameObject>>> _pools;
    Copier _copier;
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::main
