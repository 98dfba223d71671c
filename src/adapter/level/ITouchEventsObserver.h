#pragma once

#include "common/event/IEvent.h"
#include "common/locator/IService.h"
#include "data/structure/OVVector3.h"

namespace ov::adapter {

// The application's drag channel. It outlives every scene, so a subscriber must unsubscribe when its
// scene ends.
class ITouchEventsObserver : public virtual common::IService {
public:
    // Raised with (dx, dy, 0) for every finger movement.
    virtual common::IEvent<data::OVVector3>& OnPointerMove() = 0;
};

} // namespace ov::adapter
