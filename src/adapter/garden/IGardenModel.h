#pragma once

#include "adapter/contract/IModel.h"
#include "data/entity/IItemsCounter.h"

namespace ov::adapter {

// The garden as a whole: how many bush presenters it holds.
class IGardenModel : public virtual IModel, public virtual data::IItemsCounter {};

} // namespace ov::adapter
