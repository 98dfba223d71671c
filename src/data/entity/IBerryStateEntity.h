#pragma once

#include "data/entity/IHaveValidation.h"
#include "data/entity/IState.h"
#include "data/entity/ITransitionalState.h"
#include "data/enums/BerryStateType.h"

#include <memory>

namespace ov::data {

// One state of a berry's chain; IsValid tells whether picking a berry in it counts.
class IBerryStateEntity : public virtual ITransitionalState<std::shared_ptr<IBerryStateEntity>>,
                          public virtual IState,
                          public virtual IHaveValidation {
public:
    virtual BerryStateType StateType() const = 0;
};

} // namespace ov::data
