#pragma once

#include "businesslogic/context/IContext.h"
#include "businesslogic/context/IMetaContext.h"
#include "common/locator/ILocatable.h"
#include "data/entity/IBushMetaData.h"
#include "data/entity/IEntity.h"
#include "data/structure/OVPair.h"

#include <memory>
#include <vector>

namespace ov::businesslogic {

// State of the whole run. Every OnChanged of the meta context is also an OnChanged of this context.
class IAppContext : public IContext, public virtual common::ILocatable {
public:
    using CacheItem = data::OVPair<std::shared_ptr<data::IEntity>, int>;

    virtual std::shared_ptr<IMetaContext> GetMetaContext() const = 0;
    // The bush picked to play; null until one is picked.
    virtual std::shared_ptr<data::IBushMetaData> CurrentBush() const = 0;
    virtual const std::vector<CacheItem>& CacheItems() const = 0;
    // Appends without raising anything.
    virtual void UpdateCache(CacheItem cacheItem) = 0;
    // Replaces the current bush without raising anything.
    virtual void UpdateSelectedBush(std::shared_ptr<data::IBushMetaData> bushMetaData) = 0;
};

} // namespace ov::businesslogic
