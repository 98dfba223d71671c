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
    ShopRewardedGoldTest() {
        economy.locator->Add<businesslogic::IDateTimeService>(rewarded.dateTime)
            .Add<businesslogic::ITimerService>(rewarded.timers)
            .Add<businesslogic::IPlayerProfileService>(rewarded.profile)
            .Add<businesslogic::IAdSettingsFactory>(rewarded.settings)
            .Add<businesslogic::IAdService>(rewarded.ads)
            .Add<businesslogic::IRewardedGoldService>(
                std::make_shared<businesslogic::RewardedGoldService>(economy.locator))
            .Add<data::IShopFactory>(
                std::make_shared<data::ShopFactory>(std::make_shared<fakes::FakeShopContent>()));
        economy.views->extra = rewarded.Window();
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
    rewarded.Window()->Hide();
    economy.views->shop->onRestoreGoldClick.Invoke();
    EXPECT_EQ(shop.RewardedGoldAdapter(), presenter) << "every later tap shows the same one";
    EXPECT_TRUE(rewarded.Window()->open);

    ASSERT_TRUE(rewarded.Window()->Tap());
    rewarded.ads->Complete();
    EXPECT_EQ(economy.Gold(), 60);
    EXPECT_EQ(economy.views->shop->gold, 60) << "the balance follows";
    EXPECT_EQ(economy.views->shop->rewardedGoldFeedbacks, 1);

    const int saves = rewarded.profile->delaySaves;
    shop.Destroy();
    EXPECT_EQ(rewarded.profile->delaySaves, saves + 1) << "leaving the garden writes the cool-down";
    economy.views->shop->onRestoreGoldClick.Invoke();
    EXPECT_EQ(shop.RewardedGoldAdapter(), presenter) << "no tap reaches a destroyed shop";
}

} // namespace
} // namespace ov::adapter
