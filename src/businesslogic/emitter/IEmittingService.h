#pragma once

#include "common/event/IEvent.h"
#include "common/locator/IService.h"

namespace ov::businesslogic {

// Paces the berries of a level: one OnEmit per berry until the quota has been emitted.
class IEmittingService : public common::IService {
public:
    virtual common::IEvent<>& OnEmit() = 0;
    virtual common::IEvent<>& OnStopEmitting() = 0;
    // Emits now if the crowd allows it and schedules the next attempt; the level starts the chain once.
    virtual void Emit() = 0;
    // Cancels the scheduled attempt and raises OnStopEmitting.
    virtual void StopEmitting() = 0;
};

} // namespace ov::businesslogic
