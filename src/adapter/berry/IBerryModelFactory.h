#pragma once

#include "adapter/berry/IBerryModel.h"
#include "adapter/contract/IModelFactory.h"
#include "data/entity/IBerryEntity.h"

namespace ov::adapter {

// Not locatable: every berry adapter makes its own.
class IBerryModelFactory : public virtual IModelFactory<IBerryModel, data::IBerryEntity> {};

} // namespace ov::adapter
