/*
 * Creates a bush model from a bush entity and is also an ILocatable, unlike the factory for berry
 * models.
 */
#pragma once

#include "adapter/bush/IBushModel.h"
#include "adapter/contract/IModelFactory.h"
#include "common/locator/ILocatable.h"
#include "data/entity/IBushEntity.h"

namespace ov::adapter {

class IBushModelFactory : public virtual IModelFactory<IBushModel, data::IBushEntity>,
                          public virtual common::ILocatable {};

} // namespace ov::adapter
