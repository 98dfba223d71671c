#pragma once

#include "data/entity/IBushMetaData.h"
#include "data/entity/IEntity.h"
#include "data/structure/OrderedMap.h"

#include <memory>

namespace ov::data {

class IGardenEntity : public virtual IEntity {
public:
    // Keyed by each bush's EntityID; filled in place by the garden service.
    virtual OrderedMap<int, std::shared_ptr<IBushMetaData>>& BushesMetaData() = 0;
    virtual const OrderedMap<int, std::shared_ptr<IBushMetaData>>& BushesMetaData() const = 0;
};

} // namespace ov::data
