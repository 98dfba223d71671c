/*
 * Runs the shop with rewarded gold wired in and checks both ways to the free-gold window: the
 * restore-gold button and the warning for want of gold. The economy fakes own the locator, the
 * balance and the shop's views, while the rewarded-gold fakes lend the clock, timers, profile, ads
 * and window. A reward therefore has to show in the economy's gold. The fixture must register the
 * services before a test makes its ShopAdapter from that locator.
 */
#include "adapter/shop/ShopAdapter.h"
#include "adapter/shop/ShopModelFactory.h"

#include "adapter/fakes/FakeEconomy.h"
#include "adapter/rewardedgold/RewardedGoldFakes.h"

#include <gtest/gtest.h>

namespace ov::adapter {
namespace {

// The shop over the economy fakes, with the rewarded-gold services of the scene beside it.
class ShopRewardedGoldTest : public ::testing::Test {
protected:
    ShopRewardedGoldTest() : ShopRewardedGoldTest(std::make_shared<fakes::FakeShopContent>()) {}
    // Takes the content as an argument so that a derived fixture can stock the shop before the
    // factory is registered.
    explicit ShopRewardedGoldTest(const std::shared_ptr<fakes::FakeShopContent>& shopContent) {
        // The rewarded-gold service is made anew over the economy's locator. The one inside
        // rewarded holds that struct's own locator, and with it another storage than the one these
        // tests read.
        economy.locator->Add<businesslogic::IDateTimeService>(rewarded.dateTime)
            .Add<businesslogic::ITimerService>(rewarded.timers)
            .Add<businesslogic::IPlayerProfileService>(rewarded.profile)
            .Add<businesslogic::IAdSettingsFactory>(rewarded.settings)
            .Add<businesslogic::IAdService>(rewarded.ads)
            .Add<businesslogic::IRewardedGoldService>(
                std::make_shared<businesslogic::RewardedGoldService>(economy.locator))
            .Add<data::IShopFactory>(std::make_shared<data::ShopFactory>(shopContent));
        // Makes the window that the tests inspect the one the shop finds among its views.
        economy.views->extra = rewarded.Window();
        // Low enough that the pack costing 100 is refused, and not zero, so that an added reward
        // gives 60 and not 50.
        economy.SetGold(10);
    }

    fakes::FakeEconomy economy;
    fakes::FakeRewardedGold rewarded;
};

TEST_F(ShopRewardedGoldTest,
       TheRestoreGoldButtonOpensOneRewardedGoldWindowAndTheRewardPlaysTheShopsFeedback) {
    ShopAdapter shop(economy.locator);
    EXPECT_EQ(shop.RewardedGoldAdapter(), nullptr) << "made on the first tap";
    economy.views->shop->onRestoreGoldClick.Invoke();
    const auto presenter = shop.RewardedGoldAdapter();
    ASSERT_NE(presenter, nullptr);
    EXPECT_TRUE(rewarded.Window()->open);
    // Closed first, so that the open window checked below can only come from the second click.
    rewarded.Window()->Hide();
    economy.views->shop->onRestoreGoldClick.Invoke();
    EXPECT_EQ(shop.RewardedGoldAdapter(), presenter) << "every later tap shows the same one";
    EXPECT_TRUE(rewarded.Window()->open);

    ASSERT_TRUE(rewarded.Window()->Tap());
    rewarded.ads->Complete();
    EXPECT_EQ(economy.Gold(), 60);
    EXPECT_EQ(economy.views->shop->gold, 60) << "the balance follows";
    EXPECT_EQ(economy.views->shop->rewardedGoldFeedbacks, 1);

    // Read after the reward has made its own write, so the difference counts only what Destroy
    // writes.
    const int saves = rewarded.profile->delaySaves;
    shop.Destroy();
    EXPECT_EQ(rewarded.profile->delaySaves, saves + 1) << "leaving the garden writes the cool-down";
    economy.views->shop->onRestoreGoldClick.Invoke();
    EXPECT_EQ(shop.RewardedGoldAdapter(), presenter) << "no tap reaches a destroyed shop";
}

// The shop sells 5 sugar for 100, more than the 10 gold the fixture's player has.
class ShopRefusalTest : public ShopRewardedGoldTest {
protected:
    // Content is static because it runs before the base class, and so before this object's
    // members, exist.
    ShopRefusalTest() : ShopRewardedGoldTest(Content()) {}

    static std::shared_ptr<fakes::FakeShopContent> Content() {
        auto content = std::make_shared<fakes::FakeShopContent>();
        content->products = {SugarPack()};
        return content;
    }
    static const std::shared_ptr<fakes::FakeProductContent>& SugarPack() {
        // Made once and shared by later calls; the price is 100 and the pack holds 5.
        static const auto pack = std::make_shared<fakes::FakeProductContent>(
            std::make_shared<fakes::FakeIngredientContent>(2001, "sugar"), 100, 5);
        return pack;
    }
};

// A refusal for want of gold offers the free-gold window while it can give gold, and only then.
TEST_F(ShopRefusalTest, NotEnoughGoldOffersTheFreeGoldWindowWhileItIsReady) {
    struct Case {
        const char* name;
        double coolDownLeft;
        const char* message;
    };
    for (const Case c :
         {Case{"cool-down running", 120.0, "nogold"}, Case{"ready", -1.0, "nogold.freegold"}}) {
        // Stored before the shop is made. An end 120 s ahead keeps the reward locked, and one a
        // second ago leaves it ready.
        rewarded.profile->storedDelay =
            (rewarded.now + common::TimeSpan::FromSeconds(c.coolDownLeft)).Ticks();
        // The warning view outlives the shop of the first case, whose message would otherwise
        // still be in the list.
        economy.views->warning->messages.clear();
        ShopAdapter shop(economy.locator);
        // This shop's own list item: the one made last.
        economy.productViews->views.back().second->Click();
        economy.views->productCard->Click();
        EXPECT_EQ(economy.views->warning->messages, (std::vector<std::string>{c.message})) << c.name;
        // Pressing closes the warning in both cases, but goes on to the free-gold window only when
        // the reward was on offer.
        economy.views->warning->Press();
        EXPECT_FALSE(economy.views->warning->shown) << c.name;
        EXPECT_EQ(rewarded.Window()->open, c.coolDownLeft < 0.0) << c.name;
        // Neither the refused purchase nor the opened window moves gold; that takes a watched ad.
        EXPECT_EQ(economy.Gold(), 10) << c.name;
        // Leaves the shared window closed for the next case, whose check would otherwise see this
        // one's.
        rewarded.Window()->Hide();
        shop.Destroy();
    }
}

} // namespace
} // namespace ov::adapter
