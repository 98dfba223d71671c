#pragma once

#include "icons/IconCanvas.h"

#include <string>
#include <vector>

namespace ov::assetgen {

// The pictures of the recipes ("blueberrylemonade" for icons/recipes/blueberrylemonade.png): the dish in
// its glass, mug, bowl or plate, garnished with its berries.
class RecipeIcons {
public:
    static std::vector<std::string> Names();
    static IconCanvas Draw(const std::string& name);
};

} // namespace ov::assetgen
