#include "businesslogic/service/BushIdentity.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

namespace ov::businesslogic {

int BushIdentity::Next(const std::vector<int>& taken) {
    // The count alone could collide once identities have gaps (a kept bush numbered past the others).
    std::int64_t next = static_cast<std::int64_t>(taken.size());
    for (const int id : taken) {
        next = std::max(next, static_cast<std::int64_t>(id) + 1);
    }
    if (next <= std::numeric_limits<int>::max()) {
        return static_cast<int>(next);
    }
    const std::set<int> used(taken.begin(), taken.end());
    int free = 0;
    while (used.count(free) != 0) {
        ++free;
    }
    return free;
}

} // namespace ov::businesslogic
