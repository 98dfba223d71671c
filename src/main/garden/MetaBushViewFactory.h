#pragma once

#include "adapter/garden/IMetaBushViewFactory.h"
#include "common/locator/ILocator.h"

#include <memory>

namespace engine {
class AssetLoader;
}

namespace ov::main {

// A bush's garden look: the template its bush asset names for the garden, instantiated asynchronously.
// A bush that is not a bush asset, or names no garden template, never calls back.
class MetaBushViewFactory final : public adapter::IMetaBushViewFactory {
public:
    MetaBushViewFactory(std::shared_ptr<common::ILocator> locator, engine::AssetLoader& assets);

    void CreateAsync(std::shared_ptr<data::IBushEntity> data,
                     common::Action<std::shared_ptr<adapter::IBushMetaView>> onViewCreated) override;

private:
    engine::AssetLoader& _assets;
};

} // namespace ov::main
