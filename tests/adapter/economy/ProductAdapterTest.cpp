/*
 * Drives purchases as a player would, from a tap on a product to a tap on the shared card, and
 * checks gold, storage, garden slots, warnings and analytics afterwards. The fixture fills the
 * economy fake's locator with a three-product shop and the free-gold services, and the tests build
 * a ShopAdapter on that locator. The outcome table runs one purchase per row, while separate tests
 * cover slot release, reuse of the card and what is observable during a purchase. ShopServiceTest
 * calls the service directly for results a tap does not produce.
 */
#include "adapter/shop/ProductAdapter.h"
#include "adapter/shop/ShopAdapter.h"

#include "adapter/fakes/FakeEconomy.h"
#include "adapter/rewardedgold/RewardedGoldFakes.h"
#include "businesslogic/service/ShopService.h"
#include "data/entity/impl/BushMetaData.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ov::adapter {
namespace {

// The shop sells 5 sugar for 100 and a bush seedling for 150; the garden has two slots.
class ProductAdapterTest : public ::testing::Test {
protected:
    // The members with initialisers (economy, bush, itemless, shopContent) exist before this body
    // runs. Sugar has to come before sugarPack, and both packs before the product list, because
    // each step copies the pointer made by the one before.
    ProductAdapterTest() {
        sugar = economy.Ingredient(2001, "sugar");
        sugarPack = std::make_shared<fakes::FakeProductContent>(sugar, 100, 5);
        seedling = std::make_shared<fakes::FakeProductContent>(bush, 150, 1);
        shopContent->products = {sugarPack, seedling, itemless};
        economy.locator->Add<data::IShopFactory>(std::make_shared<data::ShopFactory>(shopContent));
        // The free-gold window's cool-down runs, so a refusal for gold is the plain warning.
        rewarded.profile->storedDelay = (rewarded.now + common::TimeSpan::FromSeconds(300.0)).Ticks();
        // Both services are parts of the one rewarded fake, so the purchase code reads the
        // cool-down set above against the same clock it was computed from.
        economy.locator->Add<businesslogic::IDateTimeService>(rewarded.dateTime)
            .Add<businesslogic::IPlayerProfileService>(rewarded.profile);
    }

    // The shop leaves a product without item out of its lists; its presenter is made here.
    void Buy(const std::shared_ptr<data::IProductEntity>& product) {
        // A null view means no presenter was made for the product yet. Constructing a
        // ProductAdapter must create the view, since the click below uses it without a check.
        if (economy.productViews->ViewOf(product) == nullptr) {
            // Kept in a member because the presenter would otherwise be destroyed at the end of
            // this statement, before the clicks.
            _unlisted.push_back(std::make_shared<ProductAdapter>(product, economy.locator));
        }
        // The first click opens the shared card for this product; the second click, on the card,
        // is the purchase. The card has to be targeted first, as it has no product of its own.
        economy.productViews->ViewOf(product)->Click();
        economy.views->productCard->Click();
    }

    std::vector<int> PlantedSlots() const { return economy.garden->GetBushPositions(); }

    // Declared first and therefore destroyed last, after the presenters in _unlisted that were
    // given its locator.
    fakes::FakeEconomy economy;
    fakes::FakeRewardedGold rewarded;
    std::shared_ptr<fakes::FakeIngredientContent> sugar;
    std::shared_ptr<fakes::FakeBushContent> bush = std::make_shared<fakes::FakeBushContent>(301);
    std::shared_ptr<fakes::FakeProductContent> sugarPack;
    std::shared_ptr<fakes::FakeProductContent> seedling;
    // A null item with price 1 and quantity 1, so it is affordable in the table below and gold
    // cannot be the reason for its refusal.
    std::shared_ptr<fakes::FakeProductContent> itemless =
        std::make_shared<fakes::FakeProductContent>(nullptr, 1, 1);
    std::shared_ptr<fakes::FakeShopContent> shopContent = std::make_shared<fakes::FakeShopContent>();

private:
    std::vector<std::shared_ptr<ProductAdapter>> _unlisted;
};

TEST_F(ProductAdapterTest, TheShopListsIngredientsThenBushesAndFollowsTheGold) {
    economy.SetGold(120);
    ShopAdapter shop(economy.locator);
    // Three products are on sale but each list has one entry; the product without item is counted
    // in neither.
    EXPECT_EQ(shop.IngredientProductAdapters().size(), 1u);
    EXPECT_EQ(shop.BushProductAdapters().size(), 1u);
    EXPECT_EQ(economy.views->shop->gold, 120);
    EXPECT_EQ(economy.productViews->ViewOf(sugarPack)->title, "ingredient.sugar.title");
    EXPECT_EQ(economy.productViews->ViewOf(sugarPack)->quantity, 5);
    // 120 + 30 = 150, with no call on the shop in between: the view has to follow the storage
    // announcement.
    economy.storageService->AddGold(30);
    EXPECT_EQ(economy.views->shop->gold, 150) << "earned gold shows at once";
    shop.ShowView();
    EXPECT_EQ(economy.triggers->raised, (std::vector<std::string>{"ON_SHOW_FULLSCREEN", "ON_SHOW_SHOP"}));
    // After Destroy the balance becomes 151 while the view stays at 150, which proves the
    // presenter stopped listening.
    shop.Destroy();
    economy.storageService->AddGold(1);
    EXPECT_EQ(economy.views->shop->gold, 150);
}

// One row of the outcome table: gold, buy and slotsTaken set the scene, the remaining fields are
// what must hold after the purchase. plantedSlots lists just the slots the purchase adds, not
// those taken beforehand.
struct PurchaseCase {
    const char* name;
    int gold;
    int buy; // 0 sugar pack, 1 seedling, 2 a product without item
    int slotsTaken;
    int goldAfter;
    int sugarAfter;
    std::vector<int> plantedSlots;
    // Since empty stands for a successful purchase, a refusal whose message text is itself empty
    // is written as "-".
    std::string warning; // empty: bought
    std::string analytics;
};

class PurchaseOutcomeTest : public ProductAdapterTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(PurchaseOutcomeTest, GoldStorageGardenWarningAndAnalyticsAgree) {
    const PurchaseCase& purchase = GetParam();
    economy.SetGold(purchase.gold);
    // Each round plants a bush in the position the slots offer next. The offered position is
    // dereferenced unchecked, so slotsTaken must not exceed the garden's two slots.
    for (int i = 0; i < purchase.slotsTaken; ++i) {
        economy.garden->AddNewBush(std::make_shared<data::BushMetaData>(
            economy.garden->NextBushEntityID(), bush,
            economy.slots->GetIDByPosition(*economy.slots->GetPosition()), common::DateTime()));
    }
    // Taken before the purchase so the expected list can be built as old slots plus new ones: {0}
    // and {1} give {0, 1} in the first-free-slot row.
    const auto planted = PlantedSlots();
    ShopAdapter shop(economy.locator);
    // The order must match the numbering of PurchaseCase::buy.
    const std::shared_ptr<data::IProductEntity> products[] = {sugarPack, seedling, itemless};

    Buy(products[purchase.buy]);

    EXPECT_EQ(economy.Gold(), purchase.goldAfter);
    EXPECT_EQ(economy.Stored(sugar), purchase.sugarAfter);
    auto expectedSlots = planted;
    expectedSlots.insert(expectedSlots.end(), purchase.plantedSlots.begin(), purchase.plantedSlots.end());
    EXPECT_EQ(PlantedSlots(), expectedSlots);
    // Comparing the whole list also proves that a purchase reports exactly one event, whether it
    // succeeds or not.
    EXPECT_EQ(economy.analytics->events, (std::vector<std::string>{purchase.analytics}));
    const bool bought = purchase.warning.empty();
    EXPECT_EQ(economy.views->success->shown, bought);
    EXPECT_EQ(economy.views->productCard->shown, !bought) << "a refusal leaves the card open";
    if (!bought) {
        // Turns the "-" marker back into the empty text, so that row expects one message that is
        // an empty string, not an absent message.
        EXPECT_EQ(economy.views->warning->messages,
                  (std::vector<std::string>{purchase.warning == "-" ? "" : purchase.warning}));
        EXPECT_TRUE(economy.views->warning->shown);
    } else {
        EXPECT_EQ(economy.views->success->icon, "product");
        EXPECT_EQ(economy.views->success->sounds, 1);
    }
}

// The rows sit on the boundaries: 100 gold for a price of 100 succeeds and leaves 0, while 99 for
// 100 and 149 for 150 fail. The full garden gets 500 gold so that space, not money, decides. The
// trailing lambda names each test after its row, so names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, PurchaseOutcomeTest,
    ::testing::Values(
        PurchaseCase{"IngredientAtExactlyTheBalance",
                     100,
                     0,
                     0,
                     0,
                     5,
                     {},
                     "",
                     "purchase success ingredient.sugar.title"},
        PurchaseCase{"IngredientOneGoldShort",
                     99,
                     0,
                     0,
                     99,
                     0,
                     {},
                     "nogold",
                     "purchase error-NOGOLD ingredient.sugar.title"},
        PurchaseCase{"BushOnTheFirstFreeSlot", 200, 1, 1, 50, 0, {1}, "", "purchase success bush.301.title"},
        PurchaseCase{
            "BushWithoutGold", 149, 1, 0, 149, 0, {}, "nogold", "purchase error-NOGOLD bush.301.title"},
        PurchaseCase{"BushInAFullGarden",
                     500,
                     1,
                     2,
                     500,
                     0,
                     {},
                     "nogardenspace",
                     "purchase error-UNDEFINED bush.301.title"},
        PurchaseCase{"ProductWithoutItem", 500, 2, 0, 500, 0, {}, "-", "purchase error-UNDEFINED -"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// One of the two slots is planted first, so the refused seedling competes for the last one. If the
// refusal kept that slot reserved, the retry would find no space.
TEST_F(ProductAdapterTest, ABushRefusedForGoldHandsItsSlotBack) {
    economy.garden->AddNewBush(std::make_shared<data::BushMetaData>(
        economy.garden->NextBushEntityID(), bush,
        economy.slots->GetIDByPosition(*economy.slots->GetPosition()), common::DateTime()));
    economy.SetGold(100);
    ShopAdapter shop(economy.locator);

    Buy(seedling);
    ASSERT_EQ(economy.views->warning->messages, (std::vector<std::string>{"nogold"}));
    EXPECT_EQ(economy.slots->ValidPositions().size(), 1u) << "the last free slot is free again";

    economy.storageService->AddGold(100);
    // The card is still open after the refusal, so the same card is tapped again without reopening
    // it: 100 + 100 - 150 leaves 50.
    economy.views->productCard->Click();
    EXPECT_EQ(PlantedSlots(), (std::vector<int>{0, 1}));
    EXPECT_EQ(economy.Gold(), 50);
}

TEST_F(ProductAdapterTest, TheSharedCardBuysOnlyTheProductItWasLastOpenedFor) {
    economy.SetGold(1000);
    ShopAdapter shop(economy.locator);
    // Opening the card for sugar and hiding it must leave no listener behind; otherwise the later
    // tap would add sugar and take 100 more than the 150 that give 850.
    economy.productViews->ViewOf(sugarPack)->Click();
    economy.views->productCard->Hide();
    economy.productViews->ViewOf(seedling)->Click();
    EXPECT_EQ(economy.views->productCard->title, "bush.301.title");
    economy.views->productCard->Click();
    EXPECT_EQ(economy.Stored(sugar), 0);
    EXPECT_EQ(economy.Gold(), 850);
    EXPECT_FALSE(economy.views->productCard->OnClick()) << "the card hid after buying and let go of it";
}

// What each save would write while a purchase runs: the profile saves on every storage announcement and
// every context change (a planted bush), so each must see the price and the item together.
struct SavedMoment {
    // The defaulted comparison covers all three fields, which EXPECT_EQ needs to compare moments
    // as a whole.
    int gold;
    int sugar;
    std::size_t bushes;
    bool operator==(const SavedMoment&) const = default;
};

TEST_F(ProductAdapterTest, EverySaveOfAPurchaseHoldsThePriceAndTheItemTogether) {
    economy.SetGold(1000);
    std::vector<SavedMoment> saved;
    const auto record = common::Action<>::From([&] {
        saved.push_back({economy.Gold(), economy.Stored(sugar), PlantedSlots().size()});
    });
    // The same recorder listens to both events, so one purchase may record several moments. It
    // captures locals by reference and must not be invoked after the test body ends.
    economy.storageService->OnUpdateStorage().Add(record);
    economy.appContext->OnChanged().Add(record);
    ShopAdapter shop(economy.locator);

    Buy(sugarPack);
    ASSERT_FALSE(saved.empty());
    // Every moment has to show the finished purchase, 1000 - 100 = 900 with 5 sugar. A record of
    // 900 with 0 sugar would mean the price was announced before the item.
    for (const SavedMoment& moment : saved) {
        EXPECT_EQ(moment, (SavedMoment{900, 5, 0}));
    }
    // Without clearing, the sugar moments would be compared with the seedling's result of 900 -
    // 150 = 750.
    saved.clear();
    Buy(seedling);
    ASSERT_FALSE(saved.empty());
    for (const SavedMoment& moment : saved) {
        EXPECT_EQ(moment, (SavedMoment{750, 5, 1}));
    }
}

// The shop service's own outcomes, where the presenter cannot reach them.
class ShopServiceTest : public ProductAdapterTest {};

// The metadata object exists but its bush is null. With 500 gold against a price of 150, money
// cannot be the cause of the refusal.
TEST_F(ShopServiceTest, BushMetaDataWithoutABushIsNoGardenSpace) {
    economy.SetGold(500);
    businesslogic::ShopService service(economy.locator);
    const auto noBush = std::make_shared<data::BushMetaData>(5, nullptr, 0, common::DateTime());
    EXPECT_EQ(service.ProcessPurchase(seedling, noBush), data::ErrorCode::NOGARDENSPACE);
    EXPECT_EQ(economy.Gold(), 500);
}

// A real storage service whose ingredient update fails. The second using-declaration keeps other
// UpdateStorage overloads visible, which the override would otherwise hide.
class ThrowingStorage : public businesslogic::StorageService {
public:
    using StorageService::StorageService;
    using StorageService::UpdateStorage;
    void UpdateStorage(const IngredientAmount&) override { throw std::runtime_error("disk on fire"); }
};

TEST_F(ShopServiceTest, AnIngredientThatCannotBeAddedIsUndefinedAndCostsNothing) {
    economy.SetGold(500);
    // A separate locator lets the throwing storage take the place of the economy's own, while
    // sharing its metaContext.
    const auto locator = std::make_shared<data::SimpleLocator>();
    locator->Add<businesslogic::IDebugService>(std::make_shared<businesslogic::DebugService>());
    locator->Add<businesslogic::IStorageService>(
        std::make_shared<ThrowingStorage>(economy.metaContext, locator));
    businesslogic::ShopService service(locator);
    // The exception must not leave ProcessPurchase: it comes back as UNDEFINED, and the affordable
    // price of 100 is not taken from the 500 gold.
    EXPECT_EQ(service.ProcessPurchase(sugarPack, nullptr), data::ErrorCode::UNDEFINED);
    EXPECT_EQ(economy.Gold(), 500);
}

} // namespace
} // namespace ov::adapter
