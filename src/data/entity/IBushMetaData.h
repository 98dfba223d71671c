#pragma once

#include "common/time/DateTime.h"
#include "data/entity/IBushEntity.h"
#include "data/entity/IEntity.h"
#include "data/entity/IMetaData.h"
#include "data/entity/ISerializeData.h"

#include <memory>

namespace ov::data {

// One planted bush; EntityID is its number within the garden.
class IBushMetaData : public virtual ISerializeData, public virtual IMetaData, public virtual IEntity {
public:
    virtual std::shared_ptr<IBushEntity> BushEntity() const = 0;
    // The garden slot it stands on; -1 when none has been chosen yet.
    virtual int Position() const = 0;
    // The UTC moment at which the bush is fully regrown; the smallest moment means nothing to wait for.
    virtual common::DateTime RestoringTime() const = 0;
    virtual void SetRestoringTime(common::DateTime restoringTime) = 0;
};

} // namespace ov::data
