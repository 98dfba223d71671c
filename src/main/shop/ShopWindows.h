#pragma once

#include "main/shop/ProductViewFactory.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace ov::main {

class I18NReaderViewFactory;
class PictureLibrary;

// Builds the garden scene's shop window, its product card and the success view, and hands them to the
// scene's view factory; returns the templates of the product items by the key content names them with.
class ShopWindows {
public:
    static constexpr const char* SHOP = "Shop";
    static constexpr const char* PRODUCT_CARD = "ProductCard";
    static constexpr const char* BUY_BUTTON = "BuyButton";
    static constexpr const char* SUCCESS = "PurchaseSuccess";
    static constexpr const char* RESTORE_GOLD_BUTTON = "RestoreGoldButton";
    static constexpr const char* INGREDIENT_TEMPLATE = "meta/shop_ingredient_item";
    static constexpr const char* BUSH_TEMPLATE = "meta/shop_bush_item";
    static constexpr const char* LOCKED_TEMPLATE = "meta/shop_locked_item";

    static std::map<std::string, ProductViewFactory::Template>
    Build(engine::GameObject& canvas, const std::shared_ptr<PictureLibrary>& pictures,
          I18NReaderViewFactory& viewFactory);
};

} // namespace ov::main
