#include "businesslogic/trigger/TriggerService.h"

#include <utility>

namespace ov::businesslogic {
namespace {

// A null listener, one without a list and null entries in its list offer nothing.
template <typename Apply> void ForEachTrigger(data::ITriggerListener* listener, Apply apply) {
    if (listener == nullptr) {
        return;
    }
    const auto triggers = listener->Triggers();
    if (!triggers) {
        return;
    }
    for (const auto& item : *triggers) {
        if (item != nullptr) {
            apply(*item);
        }
    }
}

} // namespace

TriggerService::TriggerService(std::shared_ptr<common::ILocator> locator) : _locator(locator) {}

int TriggerService::RegisterTrigger(const data::IOVTrigger& trigger) {
    std::shared_ptr<Slots>& slots = _triggers[trigger.TriggerID()];
    if (slots == nullptr) {
        slots = std::make_shared<Slots>();
    }
    const common::Action<>& action = trigger.TriggerAction();
    slots->push_back(action);
    for (std::size_t i = 0; i < slots->size(); ++i) {
        const common::Action<>& slot = (*slots)[i];
        const bool same = IsEmpty(action) ? IsEmpty(slot) : (!IsEmpty(slot) && slot == action);
        if (same) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(slots->size() - 1);
}

void TriggerService::UnregisterTrigger(const data::IOVTrigger& trigger) {
    const auto found = _triggers.find(trigger.TriggerID());
    if (found == _triggers.end()) {
        return;
    }
    const common::Action<>& action = trigger.TriggerAction();
    if (IsEmpty(action)) {
        return;
    }
    Slots& slots = *found->second;
    for (std::size_t i = slots.size(); i-- > 0;) {
        if (!IsEmpty(slots[i]) && slots[i] == action) {
            slots[i] = common::Action<>();
            return;
        }
    }
}

void TriggerService::RegisterTrigger(data::ITriggerListener* trigger) {
    ForEachTrigger(trigger, [this](const data::IOVTrigger& item) { RegisterTrigger(item); });
}

void TriggerService::UnregisterTrigger(data::ITriggerListener* trigger) {
    ForEachTrigger(trigger, [this](const data::IOVTrigger& item) { UnregisterTrigger(item); });
}

void TriggerService::RaiseTrigger(const data::IOVTrigger& trigger) {
    // A copy: an action may destroy the trigger while its identity is still needed.
    const std::string triggerID = trigger.TriggerID(); // NOLINT(performance-unnecessary-copy-initialization)
    const auto found = _triggers.find(triggerID);
    if (found == _triggers.end()) {
        return;
    }
    const std::shared_ptr<Slots> walked = found->second;
    // The length is read again before every step: actions may append to this very list.
    for (std::size_t i = 0; i < walked->size(); ++i) {
        // A copy, so an action that empties its own slot or grows the list does not pull the running
        // delegate from under itself.
        const common::Action<> action = (*walked)[i];
        if (!IsEmpty(action)) {
            action();
        }
    }
    // Actions may have registered new IDs, and a rehash invalidates the iterator: look the ID up again.
    std::shared_ptr<Slots>& stored = _triggers[triggerID];
    auto compacted = std::make_shared<Slots>();
    compacted->reserve(stored->size());
    for (const common::Action<>& slot : *stored) {
        if (!IsEmpty(slot)) {
            compacted->push_back(slot);
        }
    }
    stored = std::move(compacted);
}

} // namespace ov::businesslogic
