/*
 * Lets watchers follow any context's changes through one common event.
 */
#pragma once

#include "common/event/IEvent.h"

namespace ov::businesslogic {

class IContext {
public:
    virtual ~IContext() = default;

    virtual common::IEvent<>& OnChanged() = 0;
};

} // namespace ov::businesslogic
