#pragma once

#include "data/entity/IBerryStateEntity.h"
#include "data/entity/IEntity.h"

#include <memory>

namespace ov::data {

class IBerryEntity : public virtual IEntity {
public:
    // The state a new berry starts in.
    virtual std::shared_ptr<IBerryStateEntity> InitialState() const = 0;
};

} // namespace ov::data
