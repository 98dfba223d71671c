#pragma once

#include "adapter/contract/IViewFactory.h"
#include "adapter/garden/IBushMetaView.h"
#include "data/entity/IBushEntity.h"

namespace ov::adapter {

// A bush's look in the garden; a bush without one never calls back.
class IMetaBushViewFactory : public virtual IViewFactory<IBushMetaView, data::IBushEntity> {};

} // namespace ov::adapter
