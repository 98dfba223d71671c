/*
 * Declares the locator-registered factory that turns a bush's meta data into the model its
 * presenter and the bush card work with.
 */
#pragma once

#include "adapter/contract/IModelFactory.h"
#include "adapter/garden/IBushMetaModel.h"
#include "common/locator/ILocatable.h"
#include "data/entity/IBushMetaData.h"

namespace ov::adapter {

class IBushMetaModelFactory : public virtual IModelFactory<IBushMetaModel, data::IBushMetaData>,
                              public virtual common::ILocatable {};

} // namespace ov::adapter
