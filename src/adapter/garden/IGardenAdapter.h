#pragma once

#include "adapter/contract/IAdapter.h"
#include "adapter/garden/IBushCardAdapter.h"
#include "adapter/garden/IBushMetaAdapter.h"
#include "adapter/garden/IGardenModel.h"
#include "adapter/garden/IGardenView.h"
#include "data/entity/IBushMetaData.h"

#include <memory>

namespace ov::adapter {

class IGardenAdapter : public virtual IAdapter<IGardenView, IGardenModel> {
public:
    // The presenter made for that meta data object, or null.
    virtual std::shared_ptr<IBushMetaAdapter>
    GetBush(const std::shared_ptr<data::IBushMetaData>& bush) const = 0;
    // Null until the first tap on a bush.
    virtual std::shared_ptr<IBushCardAdapter> BushCard() const = 0;
};

} // namespace ov::adapter
