/*
 * Turns a recipe into a list entry: its content picks a template, the template builds the object,
 * and the view found on that object gets its text source before the callback receives it. The
 * callback runs inside CreateAsync, before it returns.
 */
#include "main/recipes/RecipeViewFactory.h"

#include "adapter/window/IWarningView.h"
#include "engine/core/GameObject.h"
#include "main/audio/ButtonSoundController.h"
#include "main/content/RecipeSO.h"
#include "main/recipes/RecipeClosedListItemView.h"
#include "main/recipes/RecipeListItemView.h"

#include <stdexcept>
#include <utility>

namespace ov::main {

void RecipeViewFactory::CreateAsync(
    std::shared_ptr<adapter::IRecipeCardModel> recipe,
    common::Action<std::shared_ptr<adapter::IRecipeListItemView>> onViewCreated) {
    if (metaViewFactory == nullptr) {
        throw std::logic_error("RecipeViewFactory: no meta view factory");
    }
    // A null recipe, an entity that is not a RecipeSO, an absent template key and an unknown key
    // all lead to the same result: the callback gets null and no object is made.
    const auto asset =
        std::dynamic_pointer_cast<RecipeSO>(recipe == nullptr ? nullptr : recipe->RecipeEntity());
    const auto found =
        asset == nullptr || !asset->MetaView() ? templates.end() : templates.find(*asset->MetaView());
    if (found == templates.end()) {
        if (onViewCreated) {
            onViewCreated(nullptr);
        }
        return;
    }
    engine::GameObject& entry = found->second();
    entry.SetName(ENTRY_PREFIX + asset->Name());
    if (clickSound) {
        ButtonSoundController::AddToButtons(entry, clickSound);
    }
    std::shared_ptr<adapter::IRecipeListItemView> view;
    I18nReaderView* reader = nullptr;
    if (auto* normal = entry.GetComponent<RecipeListItemView>()) {
        view = std::dynamic_pointer_cast<adapter::IRecipeListItemView>(normal->shared_from_this());
        reader = normal;
    } else if (auto* closed = entry.GetComponent<RecipeClosedListItemView>()) {
        closed->SetWarningWindow(metaViewFactory->GetView<adapter::IWarningView>());
        view = std::dynamic_pointer_cast<adapter::IRecipeListItemView>(closed->shared_from_this());
        reader = closed;
    }
    if (reader != nullptr) {
        reader->SetDataSource(metaViewFactory->GetDataSource());
    }
    // The entry is handed over as the template left it, inactive; nothing here turns it on.
    if (onViewCreated) {
        onViewCreated(view);
    }
}

} // namespace ov::main
