#include "main/content/RecipeSO.h"

#include <utility>

namespace ov::main {

RecipeSO::RecipeSO(std::string assetName) : BaseEntitySO(std::move(assetName)) {}

std::string RecipeSO::GetStringID() const {
    return std::to_string(ID_INDEX) + std::to_string(_entityID);
}

std::vector<std::shared_ptr<data::IIngredientData>> RecipeSO::Ingredients() const {
    return {_ingredients.begin(), _ingredients.end()};
}

std::shared_ptr<void> RecipeSO::GetIconErased(std::type_index imageType) const {
    return _icon.GetIconErased(imageType);
}

} // namespace ov::main
