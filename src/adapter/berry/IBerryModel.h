#pragma once

#include "adapter/contract/IModel.h"
#include "data/entity/IBerryEntity.h"
#include "data/entity/IBerryStateEntity.h"
#include "data/entity/IHaveEntity.h"
#include "data/entity/IHaveState.h"

#include <memory>

namespace ov::adapter {

// One berry on the level's bush: its content asset and the state it is in.
class IBerryModel : public virtual IModel,
                    public virtual data::IHaveEntity<std::shared_ptr<data::IBerryEntity>>,
                    public virtual data::IHaveState<std::shared_ptr<data::IBerryStateEntity>> {};

} // namespace ov::adapter
