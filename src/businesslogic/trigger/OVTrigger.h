#pragma once

#include "common/event/Delegate.h"
#include "data/entity/IOVTrigger.h"
#include "data/enums/TriggerType.h"

#include <string>

namespace ov::businesslogic {

// An immutable trigger value. A TriggerType becomes its ID by its enumerator's name ("ON_CLICK_BERRY").
class OVTrigger : public data::IOVTrigger {
public:
    OVTrigger(data::TriggerType triggerID, common::Action<> triggerAction);
    OVTrigger(std::string triggerID, common::Action<> triggerAction);
    explicit OVTrigger(data::TriggerType triggerID);
    explicit OVTrigger(std::string triggerID);

    const std::string& TriggerID() const override { return _triggerID; }
    const common::Action<>& TriggerAction() const override { return _triggerAction; }

private:
    std::string _triggerID;
    common::Action<> _triggerAction;
};

} // namespace ov::businesslogic
