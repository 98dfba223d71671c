#pragma once

#include "data/entity/IIngredientData.h"
#include "main/content/BaseIngredientSO.h"

#include <memory>
#include <optional>

namespace ov::main {

template <typename T> class FieldTable;

// An element of an ingredient list as the content writes it.
struct IngredientAmount {
    std::shared_ptr<BaseIngredientSO> ingredient;
    int amount = 0;
};

// An ingredient with an amount, as recipes and the default profile author it.
class IngredientData : public data::IIngredientData {
public:
    // The field naming the ingredient; lists of amounts key the game's maps by it.
    static constexpr const char* INGREDIENT_FIELD = "_ingredient";

    static const FieldTable<IngredientAmount>& Fields();
    // The element kept from what was read; none when its ingredient did not resolve.
    static std::optional<std::shared_ptr<IngredientData>> Make(IngredientAmount& read);

    // Keeps the ingredient only if it is an ingredient asset.
    IngredientData(const std::shared_ptr<data::IIngredientEntity>& ingredientEntity, int amount);

    std::shared_ptr<data::IIngredientEntity> Ingredient() const override { return _ingredient; }
    int Amount() const override { return _amount; }

private:
    std::shared_ptr<BaseIngredientSO> _ingredient;
    int _amount;
};

} // namespace ov::main
