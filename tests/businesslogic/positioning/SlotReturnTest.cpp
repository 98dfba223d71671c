/*
 * Checks that a slot given back by its identifier becomes the next one handed out, and that giving
 * back a slot that is free or unknown leaves the free list as it was.
 */
#include "businesslogic/positioning/MetaPositioningFactory.h"
#include "data/structure/OVVector3.h"
#include "data/structure/OrderedMap.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace ov::businesslogic {
namespace {

using data::OVVector3;

OVVector3 Slot(int id) {
    return {static_cast<float>(id), 1.0f, 0.0f};
}

MetaPositioningFactory MakeGarden() {
    data::OrderedMap<int, OVVector3> slots;
    // The order 7, 3, 5 is neither rising nor falling, so a list sorted by identifier would not
    // pass for the table's order.
    for (const int id : {7, 3, 5}) {
        slots.Add(id, Slot(id));
    }
    return MetaPositioningFactory(std::move(slots));
}

TEST(SlotReturnTest, AReturnedSlotIsTheNextOneHandedOut) {
    MetaPositioningFactory garden = MakeGarden();
    ASSERT_EQ(garden.GetPosition(), Slot(7));
    ASSERT_EQ(garden.GetPosition(), Slot(3));
    // Slot 5 alone is free here, and the returned slot 3 is placed before it.
    garden.ReturnPosition(3);
    EXPECT_EQ(garden.ValidPositions(), (std::vector<OVVector3>{Slot(3), Slot(5)}));
    EXPECT_EQ(garden.GetPosition(), Slot(3));
}

TEST(SlotReturnTest, ReturningAFreeOrUnknownSlotChangesNothing) {
    MetaPositioningFactory garden = MakeGarden();
    ASSERT_EQ(garden.GetPosition(), Slot(7));
    // Slot 3 was never taken and 42 is not in the table.
    garden.ReturnPosition(3);
    garden.ReturnPosition(42);
    EXPECT_EQ(garden.ValidPositions(), (std::vector<OVVector3>{Slot(3), Slot(5)}));
    garden.ReturnPosition(7);
    // Slot 7 is free again by now; a second entry would let it be handed out twice.
    garden.ReturnPosition(7);
    EXPECT_EQ(garden.ValidPositions(), (std::vector<OVVector3>{Slot(7), Slot(3), Slot(5)}));
}

} // namespace
} // namespace ov::businesslogic
