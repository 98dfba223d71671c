#pragma once

#include "adapter/level/IBerryViewFactory.h"
#include "main/level/factory/PoolService.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {
class Engine;
}

namespace ov::main {

// Loads berry views and pick effects through the engine's asset loader. A failed or missing template
// never calls back.
class BerryViewFactory : public adapter::IBerryViewFactory,
                         public std::enable_shared_from_this<BerryViewFactory> {
public:
    // The pool key of berry views: the hash of "BerryView".
    static int BERRYVIEW_POOL();

    explicit BerryViewFactory(engine::Engine& engine);

    void CreateAsync(std::shared_ptr<data::IBerryEntity> data,
                     common::Action<std::shared_ptr<adapter::IBerryView>> onViewCreated) override;
    void ReleaseView(std::shared_ptr<adapter::IBerryView> view) override;
    void SpawnFX(std::shared_ptr<adapter::IBerryView> berryView,
                 std::shared_ptr<data::IBerryStateEntity> berryState) override;
    std::shared_ptr<data::IHaveIcon> GetCoreIcon(std::shared_ptr<data::IBerryEntity> berryEntity) override;

    const std::shared_ptr<PoolService>& Pool() const { return _poolService; }

private:
    // Places an effect where the berry was and plays it.
    static void StartEffect(engine::GameObject& effect, const glm::vec3& position);

    engine::Engine& _engine;
    std::shared_ptr<PoolService> _poolService = std::make_shared<PoolService>();
};

} // namespace ov::main
