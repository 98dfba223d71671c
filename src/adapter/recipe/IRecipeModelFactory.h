#pragma once

#include "adapter/contract/IModelFactory.h"
#include "adapter/recipe/IRecipeCardModel.h"
#include "common/locator/ILocatable.h"
#include "data/entity/IRecipeEntity.h"

namespace ov::adapter {

// Null for a recipe that content does not describe (no title and description).
class IRecipeModelFactory : public virtual IModelFactory<IRecipeCardModel, data::IRecipeEntity>,
                            public virtual common::ILocatable {};

} // namespace ov::adapter
