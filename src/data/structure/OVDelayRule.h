#pragma once

namespace ov::data {

// One emission rule: at most maxItemsAtOnce berries at a time, the next after a delay in seconds drawn
// between delayMin and delayMax.
struct OVDelayRule {
    int maxItemsAtOnce = 0;
    float delayMin = 0.0f;
    float delayMax = 0.0f;
};

} // namespace ov::data
