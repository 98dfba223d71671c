#pragma once

#include "main/recipes/RecipeViewFactory.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace ov::main {

class I18NReaderViewFactory;
class PictureLibrary;

// Builds the garden scene's recipe list window, its recipe card and the templates of the card's ingredient
// lines, and hands them to the scene's view factory; returns the templates of the list entries by the key
// content names them with.
class RecipeWindows {
public:
    static constexpr const char* RECIPE_LIST = "RecipeList";
    static constexpr const char* RECIPE_CARD = "RecipeCard";
    static constexpr const char* COOK_BUTTON = "CookButton";
    static constexpr const char* ENTRY_TEMPLATE = "meta/recipe_list_item";
    static constexpr const char* CLOSED_ENTRY_TEMPLATE = "meta/recipe_closed_item";
    static constexpr const char* READY_PICTURE = "icons/ui/entry_ready.png";
    static constexpr const char* MISSING_PICTURE = "icons/ui/entry_missing.png";
    static constexpr const char* LOCK_PICTURE = "icons/ui/lock.png";
    static constexpr const char* COIN_PICTURE = "icons/ui/coin.png";

    static std::map<std::string, RecipeViewFactory::Template>
    Build(engine::GameObject& canvas, const std::shared_ptr<PictureLibrary>& pictures,
          I18NReaderViewFactory& viewFactory);
};

} // namespace ov::main
