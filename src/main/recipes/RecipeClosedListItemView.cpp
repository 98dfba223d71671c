/*
 * Handles the list entry of a recipe that is still closed. UpdateItem drops the recipe's data and
 * only wires the tap, which fills the shared warning window and shows it.
 */
#include "main/recipes/RecipeClosedListItemView.h"

#include "adapter/window/WindowActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "main/recipes/RecipeEntryPlacement.h"
#include "main/windows/WindowCallbacks.h"

namespace ov::main {

// Placement comes first because it throws for an unsuitable parent; the previous parent is then
// still stored.
void RecipeClosedListItemView::UpdateParent(std::shared_ptr<adapter::IRecipeListView> newParent) {
    PlaceInRecipeList(*this, newParent);
    _parent = std::move(newParent);
}

void RecipeClosedListItemView::UpdateItem(const std::string&, int, const std::shared_ptr<data::IHaveIcon>&) {
    if (button != nullptr) {
        ReplaceClickListeners(*button, *this, [](RecipeClosedListItemView& view) { view.Click(); });
    }
}

void RecipeClosedListItemView::Click() {
    if (_warningView == nullptr) {
        return;
    }
    // Message and action are set before the window is shown, so it does not appear with those of
    // an earlier use. The action hides this same window.
    _warningView->UpdateMessage(MSG);
    _warningView->UpdateAction(adapter::HideOf(_warningView));
    _warningView->Show();
}

void RecipeClosedListItemView::Show() {
    gameObject().SetActive(true);
    _onShow.Invoke();
}

} // namespace ov::main
