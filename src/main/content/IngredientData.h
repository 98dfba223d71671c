#pragma once

#include "data/entity/IIngredientData.h"
#include "main/content/BaseIngredientSO.h"

#include <memory>

namespace ov::main {

// An ingredient with an amount, as recipes and the default profile author it.
class IngredientData : public data::IIngredientData {
public:
    // Keeps the ingredient only if it is an ingredient asset.
    IngredientData(const std::shared_ptr<data::IIngredientEntity>& ingredientEntity, int amount);

    std::shared_ptr<data::IIngredientEntity> Ingredient() const override { return _ingredient; }
    int Amount() const override { return _amount; }

private:
    std::shared_ptr<BaseIngredientSO> _ingredient;
    int _amount;
};

} // namespace ov::main
