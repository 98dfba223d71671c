/*
 * These tests drive one StorageService over the shared fixture's fake storage and gold, and check
 * amounts, gold totals and the number of announcements. The fixture subscribes three listeners
 * before a test body starts: one counts storage updates, one records the gold values set and one
 * counts changes of the context itself. A test stores amounts or sets gold, calls the service,
 * then reads back through Amount, Gold or the storage map. Since the counters run on from the
 * first call, tests that look at one step alone reset them after their preparation.
 */
#include "businesslogic/service/StorageService.h"

#include "ServiceFakes.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace ov::businesslogic {
namespace {

using test::FakeBerry;
using test::FakeIngredient;
using test::FakeIngredientData;
using test::FakeProduct;
using test::FakeRecipe;

class StorageServiceTest : public ::testing::Test {
protected:
    // The service and the context are already built when this body runs, so the listeners see
    // every later change. They capture this and write into the counters below, which ties them to
    // the lifetime of the fixture.
    StorageServiceTest() {
        service.OnUpdateStorage().Add(common::Action<>::From([this] { ++updates; }));
        app.metaContext->Gold().OnSet().Add(
            common::Action<int>::From([this](int gold) { goldSet.push_back(gold); }));
        app.metaContext->OnChanged().Add(common::Action<>::From([this] { ++contextChanges; }));
    }

    int Amount(const std::shared_ptr<data::IIngredientEntity>& ingredient) const {
        return service.GetStoragedAmountByIngredient(ingredient);
    }

    test::AppFixture app;
    // Built from app, so app has to stay declared above it. Members are destroyed in reverse
    // order, which also lets the service go before the context it was given.
    StorageService service{app.metaContext, app.locator};
    std::shared_ptr<data::IIngredientEntity> a = std::make_shared<FakeIngredient>(1);
    std::shared_ptr<data::IIngredientEntity> b = std::make_shared<FakeIngredient>(2);
    int updates = 0;
    int contextChanges = 0;
    std::vector<int> goldSet;
};

TEST_F(StorageServiceTest, AddingAccumulatesAndAppendsNewIngredientsInOrder) {
    service.UpdateStorage(IStorageService::IngredientAmount(b, 2));
    service.UpdateStorage(IStorageService::IngredientAmount(a, 0));
    service.UpdateStorage(IStorageService::IngredientAmount(b, 3));
    EXPECT_EQ(Amount(b), 5);
    EXPECT_TRUE(app.storage->Ingredients().Contains(a)) << "adding 0 still makes an entry";
    // The first call stored b and the third only raised its count from 2 to 5, so b keeps the
    // front place although a was added in between.
    EXPECT_EQ(app.storage->Ingredients().begin()->first, b);
    EXPECT_EQ(updates, 3);
}

TEST_F(StorageServiceTest, HeldChangesAnnounceOnceWhenTheLastHoldIsReleased) {
    // Holds are counted, not just switched on: two holds need two releases. The ingredient and the
    // gold change made in between share the single announcement of the last release.
    service.HoldUpdates();
    service.HoldUpdates();
    service.UpdateStorage(IStorageService::IngredientAmount(a, 2));
    service.AddGold(5);
    service.ReleaseUpdates();
    EXPECT_EQ(updates, 0) << "an outer hold still holds";
    service.ReleaseUpdates();
    EXPECT_EQ(updates, 1);
    service.ReleaseUpdates();
    EXPECT_EQ(updates, 1) << "a release without a hold announces nothing";

    // A hold starts with no change pending. Had the change announced above stayed pending, this
    // release would raise updates to 2.
    service.HoldUpdates();
    service.ReleaseUpdates();
    EXPECT_EQ(updates, 1) << "nothing changed while held";
    service.AddGold(1);
    EXPECT_EQ(updates, 2) << "unheld changes announce at once again";
}

TEST_F(StorageServiceTest, CountsAndGoldStopAtTheIntMaximumInsteadOfWrapping) {
    const int most = std::numeric_limits<int>::max();
    const auto berry = std::make_shared<FakeBerry>(7);
    const auto asIngredient = std::static_pointer_cast<data::IIngredientEntity>(berry);
    service.UpdateStorage(IStorageService::IngredientAmount(asIngredient, most));
    // The count is already at the maximum, so adding 12 would overflow an int. The berry and its
    // ingredient pointer are one object, hence both calls reach the same entry.
    service.UpdateStorage(IStorageService::BerryAmount(berry, 12));
    EXPECT_EQ(Amount(asIngredient), most) << "a harvest on a full count keeps the count full";
    service.UpdateStorage(IStorageService::IngredientAmount(b, most - 1));
    service.UpdateStorage(IStorageService::IngredientAmount(b, most));
    EXPECT_EQ(Amount(b), most);

    app.metaContext->Gold().SetField(most - 10);
    // From 10 below the maximum, 25 more would overshoot by 15, so the total stops at the maximum
    // and the rest is lost.
    service.AddGold(25);
    EXPECT_EQ(service.Gold(), most);
    // The second argument is the price that cooking pays out. Gold is already full here, so these
    // 30 must leave it unchanged, just as AddGold does.
    FakeRecipe recipe(10, 30);
    service.UpdateStorage(recipe);
    EXPECT_EQ(service.Gold(), most);
}

TEST_F(StorageServiceTest, NegativeAmountsNeverLeaveACountBelowZero) {
    service.UpdateStorage(IStorageService::IngredientAmount(a, -5));
    EXPECT_EQ(Amount(a), 0);
    service.UpdateStorage(IStorageService::IngredientAmount(a, 3));
    // The lowest int is the extreme case: 3 plus that value is far below zero and must end at 0.
    service.UpdateStorage(IStorageService::IngredientAmount(a, std::numeric_limits<int>::min()));
    EXPECT_EQ(Amount(a), 0);
}

TEST_F(StorageServiceTest, PickedBerriesGoInAsIngredients) {
    const auto berry = std::make_shared<FakeBerry>(7);
    service.UpdateStorage(IStorageService::BerryAmount(berry, 4));
    EXPECT_EQ(Amount(std::static_pointer_cast<data::IIngredientEntity>(berry)), 4);
    EXPECT_EQ(updates, 1);
}

TEST_F(StorageServiceTest, StartUpListSkipsUnknownIngredientsAndRaisesOnce) {
    // The null stands between two valid entries, so b arriving with 1 shows that the list is read
    // on past it. All entries share one announcement.
    service.UpdateStorage(std::vector<std::shared_ptr<IStorageService::IngredientAmount>>{
        std::make_shared<IStorageService::IngredientAmount>(a, 3), nullptr,
        std::make_shared<IStorageService::IngredientAmount>(b, 1)});
    EXPECT_EQ(Amount(a), 3);
    EXPECT_EQ(Amount(b), 1);
    EXPECT_EQ(app.storage->Ingredients().Count(), 2u);
    EXPECT_EQ(updates, 1);
}

TEST_F(StorageServiceTest, CookingAddsThePriceRemovesTheIngredientsAndRaisesOnce) {
    service.UpdateStorage(IStorageService::IngredientAmount(a, 3));
    service.UpdateStorage(IStorageService::IngredientAmount(b, 1));
    app.metaContext->Gold().SetField(100);
    // The two calls that stocked the storage have raised the counter, so it starts again from 0
    // and the check below sees the cooking alone.
    updates = 0;
    FakeRecipe recipe(10, 30);
    recipe.ingredients = {std::make_shared<FakeIngredientData>(a, 2),
                          std::make_shared<FakeIngredientData>(b, 1)};

    service.UpdateStorage(recipe);

    EXPECT_EQ(Amount(a), 1);
    EXPECT_FALSE(app.storage->Ingredients().Contains(b)) << "an amount that reaches 0 leaves the storage";
    EXPECT_EQ(service.Gold(), 130);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(contextChanges, 0) << "gold goes through its notifier, not the context's change";
}

TEST_F(StorageServiceTest, CookingStopsAtTheFirstMissingRecipeEntryAndIgnoresUnstoredIngredients) {
    service.UpdateStorage(IStorageService::IngredientAmount(a, 3));
    service.UpdateStorage(IStorageService::IngredientAmount(b, 3));
    // Entries are taken in order: ingredient 99 is not stored and is passed over, a drops from 3
    // to 2, and the null ends the walk before b, which keeps its 3.
    FakeRecipe recipe(10, 0);
    recipe.ingredients = {std::make_shared<FakeIngredientData>(std::make_shared<FakeIngredient>(99), 1),
                          std::make_shared<FakeIngredientData>(a, 1), nullptr,
                          std::make_shared<FakeIngredientData>(b, 1)};
    service.UpdateStorage(recipe);
    EXPECT_EQ(Amount(a), 2);
    EXPECT_EQ(Amount(b), 3);
}

// One row of the gold table. The removed flag is the expected answer of both IsEnoughGold and
// RemoveGold, and it also decides whether any event may be raised.
struct GoldCase {
    int gold;
    int price;
    bool removed;
    int goldAfter;
};

// Readable parameter in test names and failure messages.
void PrintTo(const GoldCase& c, std::ostream* os) {
    *os << "gold=" << c.gold << " price=" << c.price << " removed=" << c.removed
        << " goldAfter=" << c.goldAfter;
}

class StorageGoldTest : public StorageServiceTest, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(StorageGoldTest, RemoveGoldOnlyWhenThereIsEnough) {
    app.metaContext->Gold().SetField(GetParam().gold);
    // Setting the starting gold goes through the notifier that fills goldSet, so the record is
    // emptied to leave just what RemoveGold sets.
    goldSet.clear();
    const FakeProduct product(GetParam().price);
    EXPECT_EQ(service.IsEnoughGold(product), GetParam().removed);
    EXPECT_EQ(service.RemoveGold(product), GetParam().removed);
    EXPECT_EQ(service.Gold(), GetParam().goldAfter);
    EXPECT_EQ(updates, GetParam().removed ? 1 : 0);
    EXPECT_EQ(goldSet.size(), GetParam().removed ? 1u : 0u);
}

// The rows sit around the limit: a price equal to the gold is paid and leaves 0, one coin less is
// refused without a change, and a price of 0 succeeds even with no gold and still announces.
INSTANTIATE_TEST_SUITE_P(Prices, StorageGoldTest,
                         ::testing::Values(GoldCase{100, 30, true, 70}, GoldCase{30, 30, true, 0},
                                           GoldCase{29, 30, false, 29}, GoldCase{0, 0, true, 0}));

TEST_F(StorageServiceTest, AddGoldRaisesTheNotifierAndTheStorageEvent) {
    service.AddGold(25);
    service.AddGold(5);
    // The notifier passes the new total, not the amount added: 0 + 25 gives 25, then 25 + 5 gives
    // 30.
    EXPECT_EQ(goldSet, (std::vector<int>{25, 30}));
    EXPECT_EQ(updates, 2);
}

TEST_F(StorageServiceTest, AvailabilityComparesTheStoredAmountWithTheRequiredOne) {
    service.UpdateStorage(IStorageService::IngredientAmount(a, 2));
    const FakeIngredientData two(a, 2);
    const FakeIngredientData three(a, 3);
    // Requiring 0 of an ingredient that was never stored still counts as unavailable, so a missing
    // entry is not treated as a stored 0, even though Amount reports 0 for it.
    const FakeIngredientData unstored(b, 0);
    EXPECT_TRUE(service.CheckIngredientAvailability(&two));
    EXPECT_FALSE(service.CheckIngredientAvailability(&three));
    EXPECT_FALSE(service.CheckIngredientAvailability(&unstored));
    EXPECT_FALSE(service.CheckIngredientAvailability(nullptr));
    EXPECT_EQ(Amount(b), 0);
}

TEST_F(StorageServiceTest, AvailableIngredientsIsTheLiveMap) {
    // Addresses are compared, so a copy with equal contents would fail. Callers see later storage
    // changes through the pointer.
    EXPECT_EQ(service.GetAvailableIngredients(), &app.storage->Ingredients());
}

} // namespace
} // namespace ov::businesslogic
