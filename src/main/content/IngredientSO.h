#pragma once

#include "main/content/BaseIngredientSO.h"

namespace ov::main {

// A plain ingredient: anything that is not a berry.
class IngredientSO : public BaseIngredientSO {
public:
    using BaseIngredientSO::BaseIngredientSO;
};

} // namespace ov::main
