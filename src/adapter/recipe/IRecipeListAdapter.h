/*
 * Declares the recipe list's presenter, which adds showing the list window to the usual view and
 * model access.
 */
#pragma once

#include "adapter/contract/IAdapter.h"
#include "adapter/recipe/IRecipeListModel.h"
#include "adapter/recipe/IRecipeListView.h"

namespace ov::adapter {

class IRecipeListAdapter : public virtual IAdapter<IRecipeListView, IRecipeListModel> {
public:
    virtual void ShowView() = 0;
};

} // namespace ov::adapter
