#include "main/content/BaseIngredientSO.h"

#include "data/structure/ValueExtensions.h"

#include <utility>

namespace ov::main {

BaseIngredientSO::BaseIngredientSO(std::string assetName) : BaseEntitySO(std::move(assetName)) {}

std::string BaseIngredientSO::GetStringID() const {
    return std::to_string(ID_INDEX) + std::to_string(static_cast<int>(_entityId));
}

std::string BaseIngredientSO::QuantityFormat() const {
    return data::ValueExtensions::GetStringValue(_quantityFormat).value_or(std::string());
}

} // namespace ov::main
