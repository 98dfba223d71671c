/*
 * Walks the children of recipesContainer in order and reports the active ones; without a container
 * the result is empty.
 */
#include "main/recipes/RecipeListView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "main/recipes/RecipeListItemView.h"

namespace ov::main {

std::vector<WindowEntry> RecipeListView::Entries() const {
    std::vector<WindowEntry> entries;
    if (recipesContainer == nullptr) {
        return entries;
    }
    for (engine::Transform* child : recipesContainer->Children()) {
        engine::GameObject& entry = child->gameObject();
        if (entry.ActiveSelf()) {
            // An active entry without this component is still listed, but as not unlocked.
            const auto* item = entry.GetComponent<RecipeListItemView>();
            entries.push_back({entry.Name(), item != nullptr && item->IsUnlocked()});
        }
    }
    return entries;
}

} // namespace ov::main
