#pragma once

#include "adapter/berry/IBerryModel.h"
#include "adapter/contract/IAdapter.h"
#include "adapter/level/IBerryView.h"
#include "businesslogic/context/IContextData.h"
#include "common/event/IEvent.h"

namespace ov::adapter {

// A berry of the level: what ActiveBerries of the level context holds.
class IBerryAdapter : public virtual IAdapter<IBerryView, IBerryModel>,
                      public virtual businesslogic::IContextData {
public:
    // Raised when the berry is picked.
    virtual common::IEvent<>& OnCollectBerry() = 0;
};

} // namespace ov::adapter
