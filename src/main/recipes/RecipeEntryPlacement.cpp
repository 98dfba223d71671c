/*
 * Moves a recipe entry under the list window's container and resets its local scale and position.
 * The target is checked before the entry is touched, so a failed call leaves it where it was.
 */
#include "main/recipes/RecipeEntryPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "main/recipes/RecipeListView.h"

#include <stdexcept>

namespace ov::main {

void PlaceInRecipeList(engine::Component& entry, const std::shared_ptr<adapter::IRecipeListView>& parent) {
    const auto list = std::dynamic_pointer_cast<RecipeListView>(parent);
    // The cast also gives null for a null parent, so that case ends in the same exception.
    if (list == nullptr || list->recipesContainer == nullptr) {
        throw std::invalid_argument("A recipe entry belongs in the scene's recipe list window");
    }
    engine::Transform& transform = entry.transform();
    transform.SetParent(list->recipesContainer, false);
    transform.SetLocalScale(glm::vec3(1.0f));
    transform.SetLocalPosition(glm::vec3(0.0f));
}

} // namespace ov::main
