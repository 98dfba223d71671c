#include "main/recipes/RecipeViewFactory.h"

#include "adapter/window/IWarningView.h"
#include "engine/core/GameObject.h"
#include "main/content/RecipeSO.h"
#include "main/recipes/RecipeClosedListItemView.h"
#include "main/recipes/RecipeListItemView.h"

#include <utility>

namespace ov::main {

RecipeViewFactory::RecipeViewFactory(std::map<std::string, Template> templates,
                                     std::shared_ptr<adapter::IMetaViewFactory> metaViewFactory,
                                     std::shared_ptr<businesslogic::II18nService> texts)
    : _templates(std::move(templates)), _metaViewFactory(std::move(metaViewFactory)), _texts(std::move(texts)) {}

void RecipeViewFactory::CreateAsync(std::shared_ptr<adapter::IRecipeCardModel> recipe,
                                    common::Action<std::shared_ptr<adapter::IRecipeListItemView>> onViewCreated) {
    const auto asset = std::dynamic_pointer_cast<RecipeSO>(recipe == nullptr ? nullptr : recipe->RecipeEntity());
    const auto found = asset == nullptr || !asset->MetaView() ? _templates.end() : _templates.find(*asset->MetaView());
    if (found == _templates.end()) {
        if (onViewCreated) {
            onViewCreated(nullptr);
        }
        return;
    }
    engine::GameObject& entry = found->second();
    entry.SetName(ENTRY_PREFIX + asset->Name());
    std::shared_ptr<adapter::IRecipeListItemView> view;
    I18nReaderView* reader = nullptr;
    if (auto* normal = entry.GetComponent<RecipeListItemView>()) {
        view = std::dynamic_pointer_cast<adapter::IRecipeListItemView>(normal->shared_from_this());
        reader = normal;
    } else if (auto* closed = entry.GetComponent<RecipeClosedListItemView>()) {
        closed->SetWarningWindow(_metaViewFactory->GetView<adapter::IWarningView>());
        view = std::dynamic_pointer_cast<adapter::IRecipeListItemView>(closed->shared_from_this());
        reader = closed;
    }
    if (reader != nullptr) {
        reader->SetDataSource(_texts);
    }
    if (onViewCreated) {
        onViewCreated(view);
    }
}

} // namespace ov::main
