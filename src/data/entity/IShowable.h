/*
 * Couples a show request with an event to subscribe to; the shown state itself cannot be queried
 * here.
 */
#pragma once

#include "common/event/IEvent.h"

namespace ov::data {

class IShowable {
public:
    virtual ~IShowable() = default;

    virtual common::IEvent<>& OnShow() = 0;
    virtual void Show() = 0;
};

} // namespace ov::data
