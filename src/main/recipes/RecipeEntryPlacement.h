#pragma once

#include "adapter/recipe/IRecipeListView.h"

#include <memory>

namespace engine {
class Component;
}

namespace ov::main {

// Puts a recipe entry into the scene's recipe list window, at scale 1; anything but that window is an error.
void PlaceInRecipeList(engine::Component& entry, const std::shared_ptr<adapter::IRecipeListView>& parent);

} // namespace ov::main
