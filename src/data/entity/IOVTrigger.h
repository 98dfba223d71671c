#pragma once

#include "common/event/Delegate.h"

#include <string>

namespace ov::data {

// A trigger of the trigger bus: a text ID and, when registered, the action to call.
class IOVTrigger {
public:
    virtual ~IOVTrigger() = default;

    virtual const std::string& TriggerID() const = 0;
    // Empty for a trigger that is only raised.
    virtual const common::Action<>& TriggerAction() const = 0;
};

} // namespace ov::data
