/*
 * Reports the rewarded-gold countdown to the automation state line. Each query fetches the locator
 * anew and takes the seconds from the garden's presenter if there is one, otherwise works them out
 * from the end time in the player's profile.
 */
#include "main/meta/RewardedGoldAutomation.h"

#include "adapter/rewardedgold/RewardedGoldAdapter.h"
#include "adapter/shop/ShopAdapter.h"
#include "businesslogic/profile/IPlayerProfileService.h"
#include "businesslogic/service/IDateTimeService.h"
#include "common/locator/ILocator.h"
#include "common/time/DateTime.h"
#include "engine/platform/ScriptRunner.h"
#include "main/meta/MetaController.h"
#include "main/meta/MetaScene.h"

#include <cmath>
#include <memory>
#include <utility>

namespace ov::main {

namespace {

// Null when no garden is loaded, when the garden has no shop adapter, or when the shop holds no
// presenter of the expected type. Describe treats all of these alike and falls back to the
// profile.
std::shared_ptr<adapter::RewardedGoldAdapter> OpenedPresenter(engine::Engine& engine) {
    const MetaController* meta = MetaScene::Find(engine);
    const auto shop = meta == nullptr ? nullptr : meta->GetAdapter<adapter::ShopAdapter>();
    return shop == nullptr
               ? nullptr
               : std::dynamic_pointer_cast<adapter::RewardedGoldAdapter>(shop->RewardedGoldAdapter());
}

} // namespace

void RewardedGoldAutomation::Register(engine::ScriptRunner& runner, common::LocatorSource appLocator) {
    // The lambda keeps the source, not a locator, so registration can come before the locator
    // exists. The local shared pointer keeps the locator alive while Describe uses the raw one.
    runner.RegisterStateProvider(STATE_KEY, [appLocator = std::move(appLocator)](engine::Engine& engine) {
        const std::shared_ptr<common::ILocator> locator = appLocator();
        return Describe(engine, locator.get());
    });
}

nlohmann::ordered_json RewardedGoldAutomation::Describe(engine::Engine& engine,
                                                        const common::ILocator* appLocator) {
    if (appLocator == nullptr) {
        return nullptr;
    }
    if (const auto presenter = OpenedPresenter(engine)) {
        return {{"secondsLeft", presenter->SecondsLeft()}};
    }
    const auto profile = appLocator->Get<businesslogic::IPlayerProfileService>()->PlayerProfile();
    const double left = appLocator->Get<businesslogic::IDateTimeService>()->GetCurrentTimeDifferenceInSeconds(
        common::DateTime::FromTicksClamped(profile->RewardedGoldDelay()));
    // A fraction of a second still counts as waiting: 12.3 gives 13 and 0.2 gives 1, while an end
    // time already past, such as -5, gives 0.
    return {{"secondsLeft", left > 0.0 ? std::ceil(left) : 0.0}};
}

} // namespace ov::main
