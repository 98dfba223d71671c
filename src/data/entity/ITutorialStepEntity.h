#pragma once

#include "data/entity/IEntity.h"
#include "data/enums/TriggerType.h"

#include <memory>

namespace ov::data {

// EntityID is the step's ID.
class ITutorialStepEntity : public virtual IEntity {
public:
    // NULL_ when no trigger shows this step.
    virtual TriggerType TriggerID() const = 0;
    // The follow-up step; null for none.
    virtual std::shared_ptr<ITutorialStepEntity> NextStep() const = 0;
};

} // namespace ov::data
