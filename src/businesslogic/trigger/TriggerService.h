#pragma once

#include "businesslogic/trigger/ITriggerService.h"
#include "common/event/Delegate.h"
#include "common/locator/ILocator.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ov::businesslogic {

// Keeps its own list rules instead of the generic event's snapshot: an action appended while its ID is
// raised runs in the same raise, an emptied slot is skipped, and the raise compacts the list afterwards.
class TriggerService : public ITriggerService {
public:
    explicit TriggerService(std::shared_ptr<common::ILocator> locator);

    int RegisterTrigger(const data::IOVTrigger& trigger) override;
    void UnregisterTrigger(const data::IOVTrigger& trigger) override;
    void RegisterTrigger(data::ITriggerListener* trigger) override;
    void UnregisterTrigger(data::ITriggerListener* trigger) override;
    void RaiseTrigger(const data::IOVTrigger& trigger) override;

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    // An empty delegate is an empty slot. A raise walks the list object it started with, so a nested
    // raise of the same ID may store a compacted list without pulling it from under the outer walk.
    using Slots = std::vector<common::Action<>>;

    // A slot whose receiver is gone can never run again: it counts as empty.
    static bool IsEmpty(const common::Action<>& slot) { return !slot.IsAlive(); }

    std::unordered_map<std::string, std::shared_ptr<Slots>> _triggers;
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::businesslogic
