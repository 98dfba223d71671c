#pragma once

#include "main/content/TutorialTargetTags.h"

#include <memory>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace ov::main {

class PictureLibrary;
class UIMainMenu;

// The garden's bottom bar: the coin and the gold, and the storage, shop and recipe-list buttons, which
// stay hidden until their windows exist.
class MetaUiBuilder {
public:
    static constexpr const char* COIN_PICTURE = "icons/ui/coin.png";
    static constexpr const char* BAR_PICTURE = "icons/ui/bar.png";
    // The buttons' names are also their tags, by which the tutorial finds them.
    static constexpr const char* STORAGE_BUTTON = TutorialTargetTags::STORAGE_BUTTON;
    static constexpr const char* SHOP_BUTTON = TutorialTargetTags::SHOP_BUTTON;
    static constexpr const char* RECIPES_BUTTON = TutorialTargetTags::RECIPES_BUTTON;
    static constexpr const char* STORAGE_TITLE_KEY = "menu.storage.button";
    static constexpr const char* SHOP_TITLE_KEY = "menu.shop.button";
    static constexpr const char* RECIPES_TITLE_KEY = "menu.recipes.button";

    // The bar's canvas object; the bar's widgets are handed to `menu`.
    static engine::GameObject& Create(engine::Engine& engine, PictureLibrary& pictures, UIMainMenu& menu);
};

} // namespace ov::main
