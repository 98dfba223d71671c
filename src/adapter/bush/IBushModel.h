#pragma once

#include "adapter/contract/IModel.h"
#include "data/entity/IBushEntity.h"
#include "data/entity/IHaveEntity.h"

#include <memory>

namespace ov::adapter {

// The level's bush: its content asset.
class IBushModel : public virtual IModel,
                   public virtual data::IHaveEntity<std::shared_ptr<data::IBushEntity>> {};

} // namespace ov::adapter
