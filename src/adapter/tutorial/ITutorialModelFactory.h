#pragma once

#include "adapter/contract/IModelFactory.h"
#include "adapter/tutorial/ITutorialModel.h"
#include "common/locator/ILocatable.h"
#include "data/entity/ITutorialEntity.h"

namespace ov::adapter {

// A model over the tutorial's steps that the profile has not passed yet.
class ITutorialModelFactory : public IModelFactory<ITutorialModel, data::ITutorialEntity>,
                              public virtual common::ILocatable {};

} // namespace ov::adapter
