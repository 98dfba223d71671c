#pragma once

#include "adapter/contract/IViewFactory.h"
#include "adapter/recipe/IRecipeCardModel.h"
#include "adapter/recipe/IRecipeListItemView.h"

namespace ov::adapter {

// Creates a recipe's list entry from its template; completes at once.
class IRecipeViewFactory : public virtual IViewFactory<IRecipeListItemView, IRecipeCardModel> {};

} // namespace ov::adapter
