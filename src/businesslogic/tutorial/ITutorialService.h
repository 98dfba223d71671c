#pragma once

#include "common/event/IEvent.h"
#include "common/locator/IService.h"

namespace ov::businesslogic {

// Announces the start and the end of the tutorial to whoever subscribes.
class ITutorialService : public common::IService {
public:
    virtual common::IEvent<>& OnTutorialStart() = 0;
    virtual common::IEvent<>& OnTutorialEnd() = 0;
    // Raise the respective event when it has subscribers.
    virtual void StartTutorial() = 0;
    virtual void EndTutorial() = 0;
};

} // namespace ov::businesslogic
