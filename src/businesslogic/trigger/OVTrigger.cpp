/*
 * Builds trigger values; an enumerator and a ready-made string both end up as a string ID.
 */
#include "businesslogic/trigger/OVTrigger.h"

#include <utility>

namespace ov::businesslogic {

OVTrigger::OVTrigger(data::TriggerType triggerID, common::Action<> triggerAction)
    : _triggerID(data::ToString(triggerID)), _triggerAction(std::move(triggerAction)) {}

OVTrigger::OVTrigger(std::string triggerID, common::Action<> triggerAction)
    : _triggerID(std::move(triggerID)), _triggerAction(std::move(triggerAction)) {}

// Without an action given, the delegate member is default-constructed.
OVTrigger::OVTrigger(data::TriggerType triggerID) : _triggerID(data::ToString(triggerID)) {}

OVTrigger::OVTrigger(std::string triggerID) : _triggerID(std::move(triggerID)) {}

} // namespace ov::businesslogic
