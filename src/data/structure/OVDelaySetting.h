#pragma once

#include "data/structure/OVDelayRule.h"

#include <vector>

namespace ov::data {

// The rules that hold up to a number of collected berries.
struct OVDelaySetting {
    int count = 0;
    std::vector<OVDelayRule> rules;
};

} // namespace ov::data
