/*
 * Declares the recipe card's presenter: a view and model pair whose card can be pointed at another
 * recipe model.
 */
#pragma once

#include "adapter/contract/IAdapter.h"
#include "adapter/recipe/IRecipeCardModel.h"
#include "adapter/recipe/IRecipeCardView.h"
#include "data/entity/IControlCard.h"

#include <memory>

namespace ov::adapter {

class IRecipeCardAdapter : public virtual IAdapter<IRecipeCardView, IRecipeCardModel>,
                           public virtual data::IControlCard<std::shared_ptr<IRecipeCardModel>> {};

} // namespace ov::adapter
