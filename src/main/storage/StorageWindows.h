#pragma once

#include <memory>

namespace engine {
class GameObject;
}

namespace ov::main {

class I18NReaderViewFactory;
class PictureLibrary;

// Builds the garden scene's storage window, its ingredient card and the templates of its entries, and hands
// them to the scene's view factory.
class StorageWindows {
public:
    static constexpr const char* STORAGE = "Storage";
    static constexpr const char* INGREDIENT_CARD = "IngredientCard";
    static constexpr const char* OK_BUTTON = "OkButton";
    // Entries are named "Ingredient." and the ingredient's content name.
    static constexpr const char* ENTRY_PREFIX = "Ingredient.";

    static void Build(engine::GameObject& canvas, const std::shared_ptr<PictureLibrary>& pictures,
                      I18NReaderViewFactory& viewFactory);
};

} // namespace ov::main
