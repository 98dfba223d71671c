/*
 * Builds an ingredient's identity from its type number and lists the fields that content may set
 * on it. The identity text feeds EntityID() of the base class, which turns it into a number.
 */
#include "main/content/BaseIngredientSO.h"

#include "main/content/FieldTable.h"

#include "data/structure/ValueExtensions.h"

#include <utility>

namespace ov::main {

BaseIngredientSO::BaseIngredientSO(std::string assetName) : BaseEntitySO(std::move(assetName)) {}

std::string BaseIngredientSO::GetStringID() const {
    // Type number 3 gives the text "203", which reads as the number 203.
    return std::to_string(ID_INDEX) + std::to_string(static_cast<int>(_entityId));
}

std::string BaseIngredientSO::QuantityFormat() const {
    // An enum value without a text gives an empty string.
    return data::ValueExtensions::GetStringValue(_quantityFormat).value_or(std::string());
}

const FieldTable<BaseIngredientSO>& BaseIngredientSO::Fields() {
    static const FieldTable<BaseIngredientSO> table =
        FieldTable<BaseIngredientSO>()
            .TextAs("_storageIcon", &BaseIngredientSO::_storageIcon)
            .TextAs("_inactiveStorageIcon", &BaseIngredientSO::_inactiveStorageIcon)
            .Text("_title", &BaseIngredientSO::_title)
            .Enum("_entityId", &BaseIngredientSO::_entityId)
            .Text("_description", &BaseIngredientSO::_description)
            .Enum("_quantityFormat", &BaseIngredientSO::_quantityFormat);
    return table;
}

} // namespace ov::main
