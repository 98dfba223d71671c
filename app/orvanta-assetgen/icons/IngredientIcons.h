#pragma once

#include "icons/IconCanvas.h"

#include <string>
#include <vector>

namespace ov::assetgen {

// The pictures of the ingredients that are not berries, each named by its picture
// ("sugar" for icons/ingredients/sugar.png).
class IngredientIcons {
public:
    static std::vector<std::string> Names();
    static IconCanvas Draw(const std::string& name);
};

} // namespace ov::assetgen
