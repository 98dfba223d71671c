#pragma once

#include "adapter/contract/IView.h"
#include "data/entity/IHideable.h"
#include "data/entity/IShowable.h"

namespace ov::adapter {

// The recipe list window; its entries place themselves in it.
class IRecipeListView : public virtual IView,
                        public virtual data::IShowable,
                        public virtual data::IHideable {};

} // namespace ov::adapter
