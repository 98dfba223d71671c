#include "main/content/IngredientData.h"

namespace ov::main {

IngredientData::IngredientData(const std::shared_ptr<data::IIngredientEntity>& ingredientEntity, int amount)
    : _ingredient(std::dynamic_pointer_cast<BaseIngredientSO>(ingredientEntity)), _amount(amount) {}

} // namespace ov::main
