#pragma once

#include <array>

namespace ov::main {

// The tags the scenes give the objects tutorial steps point at. Content names them in a step's
// FocusSettings and in the recipe-card hint; the checker accepts no other.
struct TutorialTargetTags {
    // Every bush planted in the garden; a step finds the first one.
    static constexpr const char* GARDEN_BUSH = "GardenBush";
    // The bottom bar's buttons.
    static constexpr const char* STORAGE_BUTTON = "StorageButton";
    static constexpr const char* RECIPES_BUTTON = "RecipesButton";
    static constexpr const char* SHOP_BUTTON = "ShopButton";
    // The recipe card's buttons.
    static constexpr const char* RECIPE_CARD_CLOSE = "RecipeCardClose";
    static constexpr const char* RECIPE_CARD_COOK = "RecipeCardCook";

    static constexpr std::array<const char*, 6> ALL = {GARDEN_BUSH, STORAGE_BUTTON,    RECIPES_BUTTON,
                                                       SHOP_BUTTON, RECIPE_CARD_CLOSE, RECIPE_CARD_COOK};
};

} // namespace ov::main
