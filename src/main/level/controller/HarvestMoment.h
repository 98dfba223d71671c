#pragma once

#include "common/locator/ILocatable.h"

#include <optional>

namespace ov::main {

// What a level brought in, kept across the load back to the garden, where the harvest is shown once.
class HarvestMoment : public virtual common::ILocatable {
public:
    struct Harvest {
        // The garden slot of the bush that was played.
        int bushPosition = 0;
        int berries = 0;
    };

    void Record(int bushPosition, int berries) { _harvest = Harvest{bushPosition, berries}; }
    // The harvest not yet shown, forgotten as it is taken.
    std::optional<Harvest> Take() {
        std::optional<Harvest> harvest = _harvest;
        _harvest.reset();
        return harvest;
    }

private:
    std::optional<Harvest> _harvest;
};

} // namespace ov::main
