/*
 * Checks the rules by which recipes are unlocked and by which bushes are planted or merged from a
 * save. The fixtures subscribe to the events in their constructors and collect what arrives in
 * counters and lists, so a test can compare both the stored data and the events raised. Saved
 * lists go in through the update calls; single unlocks and plantings have calls and events of
 * their own.
 */
#include "businesslogic/service/GardenService.h"
#include "businesslogic/service/RecipeService.h"

#include "ServiceFakes.h"
#include "data/entity/impl/BushMetaData.h"

#include <gtest/gtest.h>

#include <vector>

namespace ov::businesslogic {
namespace {

using test::FakeBush;
using test::FakeRecipe;

class RecipeServiceTest : public ::testing::Test {
protected:
    RecipeServiceTest() {
        // Listens at the application context, not at the service, so the counter shows that a
        // change made through the service is passed on that far.
        app.appContext->OnChanged().Add(common::Action<>::From([this] { ++changes; }));
        service.OnUnlockRecipe().Add(common::Action<std::shared_ptr<data::IRecipeEntity>>::From(
            [this](std::shared_ptr<data::IRecipeEntity> recipe) { unlocked.push_back(recipe->EntityID()); }));
    }

    test::AppFixture app;
    RecipeService service{app.metaContext, app.locator};
    int changes = 0;
    std::vector<int> unlocked;
};

TEST_F(RecipeServiceTest, UnlockAppendsRaisesTheContextChangeOnceAndAnnouncesTheRecipe) {
    service.UpdateRecipes({1});
    // Discards any change raised while the starting list was loaded, so that the count below
    // belongs to the unlocks alone.
    changes = 0;
    EXPECT_TRUE(service.UnlockRecipe(std::make_shared<FakeRecipe>(2, 0)));
    // A new object with the same identity 2: the repeat is recognised by identity, not by pointer,
    // and raises neither event.
    EXPECT_FALSE(service.UnlockRecipe(std::make_shared<FakeRecipe>(2, 0))) << "cooked again";
    EXPECT_FALSE(service.UnlockRecipe(std::make_shared<FakeRecipe>(1, 0)));
    EXPECT_EQ(service.GetUnlockedRecipes(), (std::vector<int>{1, 2})) << "the save does not grow";
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(unlocked, (std::vector<int>{2}));
}

TEST_F(RecipeServiceTest, ASavedListWithRepeatsLoadsWithOneEntryEach) {
    service.UpdateRecipes({1, 2, 2, 1, 3, 2});
    EXPECT_EQ(service.GetUnlockedRecipes(), (std::vector<int>{1, 2, 3}));
}

TEST_F(RecipeServiceTest, UnlockingNothingChangesNothing) {
    EXPECT_FALSE(service.UnlockRecipe(nullptr));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(unlocked.empty());
}

TEST_F(RecipeServiceTest, ARecipeIsUnlockedOnceItsIdentityIsInTheList) {
    service.UpdateRecipes({1});
    // The queried recipes are temporaries that were never unlocked as objects, so only their
    // identity can decide the answer.
    EXPECT_TRUE(service.IsRecipeUnlocked(FakeRecipe(1, 0)));
    EXPECT_FALSE(service.IsRecipeUnlocked(FakeRecipe(5, 0)));
    service.UnlockRecipe(std::make_shared<FakeRecipe>(5, 0));
    EXPECT_TRUE(service.IsRecipeUnlocked(FakeRecipe(5, 0)));
}

class GardenServiceTest : public ::testing::Test {
protected:
    GardenServiceTest() {
        service.OnUpdateGarden().Add(common::Action<>::From([this] { ++updates; }));
        service.OnAddNewBush().Add(common::Action<std::shared_ptr<data::IBushMetaData>>::From(
            [this](std::shared_ptr<data::IBushMetaData> bush) { added.push_back(bush->EntityID()); }));
    }

    // Each call makes a new meta data on the one shared asset, so comparing pointers tells a live
    // bush from a saved one with the same identity.
    std::shared_ptr<data::IBushMetaData> Bush(int entityID, int position) const {
        return std::make_shared<data::BushMetaData>(entityID, bushAsset, position, common::DateTime());
    }

    std::vector<int> GardenIDs() const {
        std::vector<int> ids;
        // Keeps the order of the map, so tests can compare the order of planting as well as the
        // content.
        for (const auto& entry : app.garden->BushesMetaData()) {
            ids.push_back(entry.first);
        }
        return ids;
    }

    test::AppFixture app;
    GardenService service{app.locator};
    std::shared_ptr<data::IBushEntity> bushAsset = std::make_shared<FakeBush>(101, 10.0f, 5, 20);
    int updates = 0;
    std::vector<int> added;
};

TEST_F(GardenServiceTest, SavedGardenOfNoMoreBushesChangesNothingEvenIfTheyDiffer) {
    service.AddNewBush(Bush(0, 0));
    // One saved bush against one live bush is not more, so the merge does not happen and the
    // unfamiliar identity 5 is not added.
    const data::GardenEntity saved({Bush(5, 1)});
    EXPECT_FALSE(service.UpdateGarden(saved));
    EXPECT_EQ(GardenIDs(), (std::vector<int>{0}));
    EXPECT_EQ(updates, 0);
}

TEST_F(GardenServiceTest, LargerSavedGardenAddsOnlyTheMissingIdentitiesAndRaisesOnce) {
    const auto kept = Bush(1, 3);
    service.AddNewBush(kept);
    // Three saved bushes against one live bush, so the merge runs. Identity 1 is present and keeps
    // its live object with position 3, not the saved 9. Identities 0 and 2 are appended in saved
    // order, giving 1, 0, 2, and the two additions share a single update event.
    const data::GardenEntity saved({Bush(0, 0), Bush(1, 9), Bush(2, 2)});
    EXPECT_TRUE(service.UpdateGarden(saved));
    EXPECT_EQ(GardenIDs(), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(app.garden->BushesMetaData().At(1), kept);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(service.GetBushPositions(), (std::vector<int>{3, 0, 2}));
}

TEST_F(GardenServiceTest, PlantingNeedsAMetaDataWithABushAndRaisesOnlyTheAddEvent) {
    EXPECT_FALSE(service.AddNewBush(nullptr));
    // A meta data without a bush is turned down like a null pointer: the call returns false and
    // nothing is announced.
    EXPECT_FALSE(service.AddNewBush(std::make_shared<data::BushMetaData>(0, nullptr, 0, common::DateTime())));
    EXPECT_TRUE(service.AddNewBush(Bush(0, 4)));
    EXPECT_EQ(added, (std::vector<int>{0}));
    EXPECT_EQ(updates, 0);
    // The other position makes no difference: identity 0 is taken, and that is reported by an
    // exception and not by false.
    EXPECT_THROW(service.AddNewBush(Bush(0, 5)), std::invalid_argument) << "an identity is planted once";
}

TEST_F(GardenServiceTest, KeptUnknownBushesHoldTheirIdentityAndSlot) {
    service.AddNewBush(Bush(0, 0));
    // The fields are entity identity, bush identity, position and ticks. The highest identity held
    // is 4, so the next one is 5 although a single bush is live. Position 2 counts as occupied,
    // while -1 means no slot and is left out.
    service.KeepUnknownBushes(
        {data::SerializableBushMetaData(1, 999, 2, 0), data::SerializableBushMetaData(4, 998, -1, 0)});
    EXPECT_EQ(service.NextBushEntityID(), 5) << "the kept bush numbered 4 is never reused";
    EXPECT_EQ(service.GetBushPositions(), (std::vector<int>{0, 2}))
        << "a kept bush without a slot holds none";
}

TEST_F(GardenServiceTest, NextIdentityIsTheBushCountWhenThereAreNoGaps) {
    // An empty garden starts at 0. With 0 and 1 planted, the highest identity plus one and the
    // number of bushes are both 2.
    EXPECT_EQ(service.NextBushEntityID(), 0);
    service.AddNewBush(Bush(0, 0));
    service.AddNewBush(Bush(1, 1));
    EXPECT_EQ(service.NextBushEntityID(), 2);
}

} // namespace
} // namespace ov::businesslogic
