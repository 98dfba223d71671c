#pragma once

#include "adapter/recipe/IRecipeViewFactory.h"
#include "adapter/window/IMetaViewFactory.h"
#include "businesslogic/i18n/II18nService.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace ov::main {

// Makes a recipe's list entry from the template its content names; completes at once.
class RecipeViewFactory : public adapter::IRecipeViewFactory {
public:
    // Makes a new, inactive entry object.
    using Template = std::function<engine::GameObject&()>;
    // Entries are named "Recipe." and the recipe's content name.
    static constexpr const char* ENTRY_PREFIX = "Recipe.";

    RecipeViewFactory(std::map<std::string, Template> templates, std::shared_ptr<adapter::IMetaViewFactory> metaViewFactory,
                      std::shared_ptr<businesslogic::II18nService> texts);

    void CreateAsync(std::shared_ptr<adapter::IRecipeCardModel> recipe,
                     common::Action<std::shared_ptr<adapter::IRecipeListItemView>> onViewCreated) override;

private:
    std::map<std::string, Template> _templates;
    std::shared_ptr<adapter::IMetaViewFactory> _metaViewFactory;
    std::shared_ptr<businesslogic::II18nService> _texts;
};

} // namespace ov::main
