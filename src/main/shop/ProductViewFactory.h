#pragma once

#include "adapter/shop/IProductViewFactory.h"
#include "adapter/window/IMetaViewFactory.h"
#include "businesslogic/i18n/II18nService.h"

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
class ProductViewFactory : public adapter::IProductViewFactory {
public:
    using Template = std::function<engine::GameObject&(engine::Transform& parent)>;
    // Items are named "Product." and the product's content name.
    static constexpr const char* ENTRY_PREFIX = "Product.";

    ProductViewFactory(std::map<std::string, Template> templates,
                       std::shared_ptr<adapter::IMetaViewFactory> metaViewFactory,
                       std::shared_ptr<businesslogic::II18nService> texts);

    void CreateAsync(std::shared_ptr<data::IProductEntity> data,
                     common::Action<std::shared_ptr<adapter::IProductView>> onViewCreated) override;

private:
    std::map<std::string, Template> _templates;
    std::shared_ptr<adapter::IMetaViewFactory> _metaViewFactory;
    std::shared_ptr<businesslogic::II18nService> _texts;
};

} // namespace ov::main
