/*
 * Declares the locator-registered factory from which the garden presenter gets its model, given
 * the garden entity.
 */
#pragma once

#include "adapter/contract/IModelFactory.h"
#include "adapter/garden/IGardenModel.h"
#include "common/locator/ILocatable.h"
#include "data/entity/IGardenEntity.h"

namespace ov::adapter {

class IGardenModelFactory : public virtual IModelFactory<IGardenModel, data::IGardenEntity>,
                            public virtual common::ILocatable {};

} // namespace ov::adapter
