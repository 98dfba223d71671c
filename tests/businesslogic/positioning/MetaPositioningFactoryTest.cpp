/*
 * Tests a pool of fixed garden slots that are handed out from the front of a free list. A slot can
 * come back in two ways with different results: ReleasePosition takes a position and appends it,
 * while ReturnPosition takes an identifier and, in the cases here, puts the slot ahead of the
 * other free ones. ValidPositions shows the free list in order, so most checks compare it as a
 * whole.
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

// Both x and z follow the identifier, so slots never coincide and a failed comparison tells which
// slot turned up.
OVVector3 Slot(int id) {
    return {static_cast<float>(id), 0.0f, static_cast<float>(-id)};
}

// Slots 7, 3, 5 in that table order: the table's order wins over the identifiers' order.
MetaPositioningFactory MakeGarden() {
    data::OrderedMap<int, OVVector3> slots;
    for (const int id : {7, 3, 5}) {
        slots.Add(id, Slot(id));
    }
    return MetaPositioningFactory(std::move(slots));
}

TEST(MetaPositioningFactoryTest, SlotsGoOutInTableOrder) {
    MetaPositioningFactory garden = MakeGarden();
    // Looking at the free list takes nothing from it; the next call still gets slot 7.
    EXPECT_EQ(garden.ValidPositions(), (std::vector<OVVector3>{Slot(7), Slot(3), Slot(5)}));
    EXPECT_EQ(garden.GetPosition(), Slot(7));
    EXPECT_EQ(garden.GetPosition(), Slot(3));
    EXPECT_EQ(garden.GetPosition(), Slot(5));
    EXPECT_EQ(garden.GetPosition(), std::nullopt);
}

TEST(MetaPositioningFactoryTest, ReleasedSlotComesAfterTheSlotsThatWereFreeBeforeIt) {
    MetaPositioningFactory garden = MakeGarden();
    const OVVector3 first = *garden.GetPosition();
    // Slots 3 and 5 are free at this point, so the list becomes 3, 5, 7.
    garden.ReleasePosition(first);
    EXPECT_EQ(garden.GetPosition(), Slot(3));
    EXPECT_EQ(garden.GetPosition(), Slot(5));
    EXPECT_EQ(garden.GetPosition(), Slot(7));
}

TEST(MetaPositioningFactoryTest, ReleasingTwiceOrReleasingAFreeSlotChangesNothing) {
    MetaPositioningFactory garden = MakeGarden();
    const OVVector3 first = *garden.GetPosition();
    garden.ReleasePosition(first);
    // Only the first release counts. This one finds slot 7 free already, slot 5 was never taken,
    // and an empty position is ignored.
    garden.ReleasePosition(first);
    garden.ReleasePosition(Slot(5));
    garden.ReleasePosition(std::nullopt);
    EXPECT_EQ(garden.ValidPositions(), (std::vector<OVVector3>{Slot(3), Slot(5), Slot(7)}));
}

TEST(MetaPositioningFactoryTest, UpdateValidPositionsMarksPlantedSlotsUsedAndSkipsTheRest) {
    MetaPositioningFactory garden = MakeGarden();
    // Slots 5 and 7 leave the free list, 42 has no slot, and the repeated 5 has no further effect,
    // which leaves slot 3.
    garden.UpdateValidPositions({5, 42, 5, 7});
    EXPECT_EQ(garden.ValidPositions(), (std::vector<OVVector3>{Slot(3)}));
    // Slots marked used can be given back like handed-out ones.
    garden.ReleasePosition(Slot(5));
    // A second release must not list slot 5 twice, or two callers could receive the same place.
    garden.ReleasePosition(Slot(5));
    EXPECT_EQ(garden.ValidPositions(), (std::vector<OVVector3>{Slot(3), Slot(5)}));
}

TEST(MetaPositioningFactoryTest, LooksSlotsUpByIdentifierAndByPosition) {
    const MetaPositioningFactory garden = MakeGarden();
    struct Case {
        int id;
        OVVector3 position;
        int idOfPosition;
    };
    // Identifier 9 is not in the table, so its position is the default vector; no slot lies there,
    // so the reverse lookup answers -1.
    for (const Case& c : std::vector<Case>{{7, Slot(7), 7}, {3, Slot(3), 3}, {9, OVVector3{}, -1}}) {
        EXPECT_EQ(garden.GetPositionByID(c.id), c.position) << c.id;
        EXPECT_EQ(garden.GetIDByPosition(c.position), c.idOfPosition) << c.id;
    }
    // This point shares x and y with slot 3 but has z = 3 instead of -3, so a lookup that compared
    // x alone would wrongly find it.
    EXPECT_EQ(garden.GetIDByPosition(OVVector3{3.0f, 0.0f, 3.0f}), -1);
}

TEST(MetaPositioningFactoryTest, TwoSlotsAtOnePlaceAnswerTheFirstIdentifier) {
    data::OrderedMap<int, OVVector3> slots;
    // Identifier 4 is added first and therefore wins over the smaller 2.
    slots.Add(4, Slot(1));
    slots.Add(2, Slot(1));
    const MetaPositioningFactory garden(std::move(slots));
    EXPECT_EQ(garden.GetIDByPosition(Slot(1)), 4);
}

TEST(MetaPositioningFactoryTest, SlotsHaveNoDirection) {
    MetaPositioningFactory garden = MakeGarden();
    EXPECT_EQ(garden.GetDirection(Slot(7)), OVVector3{});
    // The answer is the same for a slot in use as for a free one.
    EXPECT_EQ(garden.GetDirection(*garden.GetPosition()), OVVector3{});
}

TEST(SlotReturnTest, AReturnedSlotIsTheNextOneHandedOut) {
    MetaPositioningFactory garden = MakeGarden();
    ASSERT_EQ(garden.GetPosition(), Slot(7));
    ASSERT_EQ(garden.GetPosition(), Slot(3));
    // Only slot 5 is free here; slot 3 goes in front of it instead of behind it.
    garden.ReturnPosition(3);
    EXPECT_EQ(garden.ValidPositions(), (std::vector<OVVector3>{Slot(3), Slot(5)}));
    EXPECT_EQ(garden.GetPosition(), Slot(3));
}

TEST(SlotReturnTest, ReturningAFreeOrUnknownSlotChangesNothing) {
    MetaPositioningFactory garden = MakeGarden();
    ASSERT_EQ(garden.GetPosition(), Slot(7));
    // Slot 3 is still free and 42 is unknown, so neither call may alter the list.
    garden.ReturnPosition(3);
    garden.ReturnPosition(42);
    EXPECT_EQ(garden.ValidPositions(), (std::vector<OVVector3>{Slot(3), Slot(5)}));
    garden.ReturnPosition(7);
    garden.ReturnPosition(7);
    EXPECT_EQ(garden.ValidPositions(), (std::vector<OVVector3>{Slot(7), Slot(3), Slot(5)}));
}

} // namespace
} // namespace ov::businesslogic
