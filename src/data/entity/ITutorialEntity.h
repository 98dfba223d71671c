#pragma once

#include "data/entity/IEntity.h"
#include "data/structure/OVTutorialStep.h"
#include "data/structure/OrderedMap.h"

namespace ov::data {

class ITutorialEntity : public virtual IEntity {
public:
    // Step ID to step record, stage included, in the order the steps were added; built on first read.
    virtual const OrderedMap<int, OVTutorialStep>& Steps() = 0;
};

} // namespace ov::data
