/*
 * Couples a hide request with an event to subscribe to and a query for the current state.
 */
#pragma once

#include "common/event/IEvent.h"

namespace ov::data {

class IHideable {
public:
    virtual ~IHideable() = default;

    virtual common::IEvent<>& OnHide() = 0;
    virtual void Hide() = 0;
    virtual bool IsHidden() const = 0;
};

} // namespace ov::data
