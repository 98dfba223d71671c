#pragma once

#include "common/locator/IService.h"
#include "data/entity/IOVTrigger.h"
#include "data/entity/ITriggerListener.h"

namespace ov::businesslogic {

// The application-wide bus that screens and berries announce tutorial-relevant moments on. Actions are
// matched by identity: a delegate bound to the same receiver and member function as an earlier one is the
// same action.
class ITriggerService : public common::IService {
public:
    // Appends the trigger's action (an empty one as an empty slot) under its ID; returns the position of the
    // first equal action in that list, emptied slots counted.
    virtual int RegisterTrigger(const data::IOVTrigger& trigger) = 0;
    // Empties the last slot of the ID's list holding an equal action; the list keeps its length.
    virtual void UnregisterTrigger(const data::IOVTrigger& trigger) = 0;
    // Every trigger of the listener, in list order; nothing for a null listener or one without a list.
    virtual void RegisterTrigger(data::ITriggerListener* trigger) = 0;
    virtual void UnregisterTrigger(data::ITriggerListener* trigger) = 0;
    // Calls the actions registered under the trigger's ID in order; the trigger's own action is ignored.
    virtual void RaiseTrigger(const data::IOVTrigger& trigger) = 0;
};

} // namespace ov::businesslogic
