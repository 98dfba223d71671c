#pragma once

#include "common/event/IEvent.h"

namespace ov::data {

// Raised when the object destroys itself, so its owner can tear down in turn.
class IPrivatelyDestroyable {
public:
    virtual ~IPrivatelyDestroyable() = default;

    virtual common::IEvent<>& OnDestroyEvent() = 0;
};

} // namespace ov::data
