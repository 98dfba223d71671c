#pragma once

#include <vector>

namespace ov::businesslogic {

// How a garden bush gets a new identity: the garden uses it for a bought bush, the save loader for a bush
// whose identity another bush already holds.
class BushIdentity {
public:
    // An EntityID that none of `taken` holds: one past the highest and at least their count, or the
    // lowest free one when that would pass the int range.
    static int Next(const std::vector<int>& taken);
};

} // namespace ov::businesslogic
