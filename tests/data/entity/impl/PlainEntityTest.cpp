/*
 * Checks the plain data objects for bushes, the garden and the storage: how they key their
 * contents, which input they refuse and what stays the same when one value changes. The garden is
 * keyed by EntityID, the storage by the ingredient object itself.
 */
#include "data/entity/impl/BushMetaData.h"
#include "data/entity/impl/GardenEntity.h"
#include "data/entity/impl/StorageEntity.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace ov::data {
namespace {

std::shared_ptr<IBushMetaData> Bush(int entityID, int position) {
    return std::make_shared<BushMetaData>(entityID, nullptr, position, common::DateTime());
}

// Returns the keys in the map's own order and checks on the way that each bush sits under its own
// EntityID.
std::vector<int> KeysOf(const IGardenEntity& garden) {
    std::vector<int> keys;
    for (const auto& [key, bush] : garden.BushesMetaData()) {
        EXPECT_EQ(key, bush->EntityID());
        keys.push_back(key);
    }
    return keys;
}

TEST(GardenEntityTest, ListIsKeyedByEachBushsEntityIDInListOrder) {
    // The IDs 2, 0, 1 are unsorted on purpose: sorting by key would give 0, 1, 2 and fail.
    // Position -1 is accepted like any other.
    const GardenEntity garden({Bush(2, 5), Bush(0, -1), Bush(1, 3)});
    EXPECT_EQ(KeysOf(garden), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(garden.BushesMetaData().At(0)->Position(), -1);
}

TEST(GardenEntityTest, RepeatedEntityIDInTheListThrows) {
    EXPECT_THROW(GardenEntity({Bush(1, 0), Bush(1, 2)}), std::invalid_argument);
}

TEST(GardenEntityTest, MissingBushInTheListThrows) {
    EXPECT_THROW(GardenEntity({Bush(1, 0), nullptr}), std::invalid_argument);
}

TEST(GardenEntityTest, MapIsFilledInPlace) {
    GardenEntity garden;
    EXPECT_TRUE(garden.BushesMetaData().Empty());
    garden.BushesMetaData().Add(4, Bush(4, 1));
    EXPECT_EQ(KeysOf(garden), (std::vector<int>{4}));
}

// All four objects are alive at once, and only then are distinct identities promised here. Storage
// and garden are not compared with each other.
TEST(PlainEntityIdentityTest, LiveEntitiesHaveDistinctRunTimeIdentities) {
    const StorageEntity storageA;
    const StorageEntity storageB;
    const GardenEntity gardenA;
    const GardenEntity gardenB;
    EXPECT_NE(storageA.EntityID(), storageB.EntityID());
    EXPECT_NE(gardenA.EntityID(), gardenB.EntityID());
    EXPECT_EQ(storageA.EntityID(), storageA.EntityID());
}

TEST(StorageEntityTest, StartsEmptyAndCountsPerIngredientObject) {
    StorageEntity storage;
    EXPECT_TRUE(storage.Ingredients().Empty());

    class Ingredient : public IIngredientEntity {
    public:
        int EntityID() const override { return 201; }
    };
    auto first = std::make_shared<Ingredient>();
    // Both objects answer 201, yet they get separate entries, so looking up a count needs the same
    // object that was added, not one with an equal ID.
    auto sameIdOtherObject = std::make_shared<Ingredient>();
    storage.Ingredients().Add(first, 3);
    storage.Ingredients().Add(sameIdOtherObject, 1);
    EXPECT_EQ(storage.Ingredients().At(first), 3);
    EXPECT_EQ(storage.Ingredients().Count(), 2u);
}

TEST(BushMetaDataTest, RestoringTimeCanBeMovedAndTheRestStays) {
    BushMetaData bush(3, nullptr, 7, common::DateTime());
    bush.SetRestoringTime(common::DateTime(2024, 5, 1, 12, 0, 0));
    EXPECT_EQ(bush.RestoringTime(), common::DateTime(2024, 5, 1, 12, 0, 0));
    EXPECT_EQ(bush.EntityID(), 3);
    EXPECT_EQ(bush.Position(), 7);
}

} // namespace
} // namespace ov::data
