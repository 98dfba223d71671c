/*
 * Stores two values and offers them through IPair.
 */
#pragma once

#include "common/pair/IPair.h"

#include <utility>

namespace ov::common {

template <typename Item1Type, typename Item2Type> class Pair : public IPair<Item1Type, Item2Type> {
public:
    Pair() = default;
    Pair(Item1Type item1, Item2Type item2) : k(std::move(item1)), v(std::move(item2)) {}

    const Item1Type& Item1() const override { return k; }
    const Item2Type& Item2() const override { return v; }

    // Public and writable: a change here shows through Item1 at once. The braces zero plain
    // numbers in a default pair.
    Item1Type k{};
    Item2Type v{};
};

} // namespace ov::common
