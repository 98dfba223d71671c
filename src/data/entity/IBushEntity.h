#pragma once

#include "data/entity/IBerryEntity.h"
#include "data/entity/IEntity.h"
#include "data/entity/IHaveEntity.h"
#include "data/structure/OVDelaySetting.h"

#include <memory>
#include <vector>

namespace ov::data {

// DependentEntity is the berry that grows on the bush.
class IBushEntity : public virtual IEntity, public virtual IHaveEntity<std::shared_ptr<IBerryEntity>> {
public:
    virtual int BerriesCountLevel() const = 0;
    virtual int BerriesCountTotal() const = 0;
    // Berries one rewarded advertisement restores; the regrowth arithmetic reads it through this interface.
    virtual int BerriesCountToRestore() const = 0;
    virtual float BerryRestoringTimeInSeconds() const = 0;
    virtual const std::vector<OVDelaySetting>& DelaySettings() const = 0;
};

} // namespace ov::data
