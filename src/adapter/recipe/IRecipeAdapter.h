#pragma once

#include "adapter/contract/IAdapter.h"
#include "adapter/recipe/IRecipeCardModel.h"
#include "adapter/recipe/IRecipeListItemView.h"

namespace ov::adapter {

class IRecipeAdapter : public virtual IAdapter<IRecipeListItemView, IRecipeCardModel> {
public:
    // Reads the unlock state again from the recipe service.
    virtual void UpdateUnlockState() = 0;
};

} // namespace ov::adapter
