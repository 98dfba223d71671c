#pragma once

#include "adapter/level/IBushViewFactory.h"

#include <memory>

namespace engine {
class Engine;
}

namespace ov::main {

// Loads the level's bush view and the parts the bush generator assembles it from. A failed or missing
// template never calls back.
class BushViewFactory : public adapter::IBushViewFactory,
                        public std::enable_shared_from_this<BushViewFactory> {
public:
    explicit BushViewFactory(engine::Engine& engine);

    // Only the callback of the latest call is answered.
    void CreateAsync(std::shared_ptr<data::IBushEntity> data,
                     common::Action<std::shared_ptr<adapter::IBushView>> onViewCreated) override;
    // Parts are scene objects: only TObj = engine::GameObject is ever answered.
    void CreateBushPartAsyncErased(std::shared_ptr<PartHolder> assetReference, std::type_index objectType,
                                   common::Action<std::shared_ptr<void>> onCreate) override;

private:
    engine::Engine& _engine;
    common::Action<std::shared_ptr<adapter::IBushView>> _onViewCreated;
};

} // namespace ov::main
