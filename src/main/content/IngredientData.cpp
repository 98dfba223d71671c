/*
 * Ingredient list elements are read in two steps: the table fills a plain IngredientAmount, then
 * Make turns it into the shared IngredientData or drops it.
 */
#include "main/content/IngredientData.h"

#include "main/content/FieldTable.h"

namespace ov::main {

// An entity of another class casts to null, and Ingredient() then returns null.
IngredientData::IngredientData(const std::shared_ptr<data::IIngredientEntity>& ingredientEntity, int amount)
    : _ingredient(std::dynamic_pointer_cast<BaseIngredientSO>(ingredientEntity)), _amount(amount) {}

const FieldTable<IngredientAmount>& IngredientData::Fields() {
    // Static because FieldTable::Objects captures the table by reference and reads through it
    // later.
    static const FieldTable<IngredientAmount> table =
        FieldTable<IngredientAmount>()
            .Reference(INGREDIENT_FIELD, &IngredientAmount::ingredient, "ingredient")
            .Int("_amount", &IngredientAmount::amount);
    return table;
}

std::optional<std::shared_ptr<IngredientData>> IngredientData::Make(IngredientAmount& read) {
    // Find has already reported an unresolved name, so the element is dropped without a second
    // problem.
    if (read.ingredient == nullptr) {
        return std::nullopt;
    }
    return std::make_shared<IngredientData>(read.ingredient, read.amount);
}

} // namespace ov::main
