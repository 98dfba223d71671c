/*
 * Declares the recipe list's model, which adds only an items counter.
 */
#pragma once

#include "adapter/contract/IModel.h"
#include "data/entity/IItemsCounter.h"

namespace ov::adapter {

class IRecipeListModel : public IModel, public virtual data::IItemsCounter {};

} // namespace ov::adapter
