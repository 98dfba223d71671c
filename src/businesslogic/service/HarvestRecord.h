#pragma once

#include "common/locator/ILocatable.h"

#include <optional>

namespace ov::businesslogic {

// What the last level of this run picked, so words spoken after it can follow the harvest; empty until a
// level has ended.
class HarvestRecord : public virtual common::ILocatable {
public:
    void Record(int picked) { _lastPicked = picked; }
    std::optional<int> LastPicked() const { return _lastPicked; }

private:
    std::optional<int> _lastPicked;
};

} // namespace ov::businesslogic
