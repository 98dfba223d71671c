#pragma once

#include "adapter/recipe/IRecipeViewFactory.h"
#include "adapter/window/IMetaViewFactory.h"
#include "audio/IAudioSound.h"
#include "engine/core/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace ov::main {

// Makes a recipe's list entry from the template its content names; completes at once.
class RecipeViewFactory : public engine::Component, public adapter::IRecipeViewFactory {
public:
    // Makes a new, inactive entry object.
    using Template = std::function<engine::GameObject&()>;
    // Entries are named "Recipe." and the recipe's content name.
    static constexpr const char* ENTRY_PREFIX = "Recipe.";

    void CreateAsync(std::shared_ptr<adapter::IRecipeCardModel> recipe,
                     common::Action<std::shared_ptr<adapter::IRecipeListItemView>> onViewCreated) override;

    // By the key content names them with.
    std::map<std::string, Template> templates;
    // The scene's windows and their text source.
    adapter::IMetaViewFactory* metaViewFactory = nullptr;
    // Entries are built after the scene's buttons got their click sound; each new one gets it here.
    std::shared_ptr<audio::IAudioSound> clickSound;
};

} // namespace ov::main
