#pragma once

#include "adapter/shop/IProductViewFactory.h"
#include "adapter/window/IMetaViewFactory.h"
#include "audio/IAudioSound.h"
#include "engine/core/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace ov::main {

// Makes a product's list item from the template its content names, in the shop window's bush list for a
// bush and its ingredient list otherwise; completes at once.
class ProductViewFactory : public engine::Component, public adapter::IProductViewFactory {
public:
    using Template = std::function<engine::GameObject&(engine::Transform& parent)>;
    // Items are named "Product." and the product's content name.
    static constexpr const char* ENTRY_PREFIX = "Product.";

    void CreateAsync(std::shared_ptr<data::IProductEntity> data,
                     common::Action<std::shared_ptr<adapter::IProductView>> onViewCreated) override;

    // By the key content names them with.
    std::map<std::string, Template> templates;
    // The scene's windows and their text source.
    adapter::IMetaViewFactory* metaViewFactory = nullptr;
    // Entries are built after the scene's buttons got their click sound; each new one gets it here.
    std::shared_ptr<audio::IAudioSound> clickSound;
};

} // namespace ov::main
