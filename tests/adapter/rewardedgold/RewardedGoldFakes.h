/*
 * Supplies the scene that rewarded-gold tests run in: a window that remembers what it was told, an
 * ad service that waits for the test, fixed settings, a profile that stores the cool-down end, and
 * a clock moved by hand. FakeRewardedGold registers them in one locator beside the real storage,
 * timer, date and rewarded-gold services. A tap runs the presenter's action, the resulting ad
 * request is parked in the ad service, and Complete or Fail lets it go on. Wait moves clock and
 * timers together, so countdowns run without real time passing.
 */
#pragma once

#include "adapter/rewardedgold/IRewardedGoldView.h"
#include "adapter/window/IMetaViewFactory.h"
#include "businesslogic/ads/IAdService.h"
#include "businesslogic/ads/IAdSettingsFactory.h"
#include "businesslogic/ads/RewardedGoldService.h"
#include "businesslogic/context/MetaContext.h"
#include "businesslogic/debug/DebugService.h"
#include "businesslogic/service/DateTimeService.h"
#include "businesslogic/service/StorageService.h"
#include "businesslogic/service/TimerService.h"
#include "common/event/Event.h"
#include "data/entity/impl/GardenEntity.h"
#include "data/entity/impl/StorageEntity.h"
#include "data/locator/SimpleLocator.h"
#include "data/profile/PlayerProfileEntity.h"
#include "main/audio/FakeProfileService.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ov::adapter::fakes {

// The window as the presenter drives it: what it was told last and whether it is open.
class FakeRewardedGoldView : public IRewardedGoldView {
public:
    common::IEvent<>& OnShow() override { return onShow; }
    void Show() override {
        // Set before the event, so a handler that writes the timer in answer to the show is not
        // turned away by UpdateTimer.
        open = true;
        onShow.Invoke();
    }
    common::IEvent<>& OnHide() override { return onHide; }
    void Hide() override {
        // Closed before the event, so timer texts written by a hide handler are dropped.
        open = false;
        onHide.Invoke();
    }
    bool IsHidden() const override { return !open; }
    void UpdateMessage(const std::string&) override {}
    void UpdateAction(common::Action<> newAction) override { action = std::move(newAction); }
    void UpdateMessageData(int data) override { amount = data; }
    // Like the real window, only while it is open.
    void UpdateTimer(const std::optional<std::string>& value) override {
        if (open) {
            // No value becomes an empty text, which Locked reads as unlocked. A write to a closed
            // window is lost and the old text stays.
            timer = value.value_or("");
        }
    }
    // The lock is judged by the timer text alone. The initial "unset" therefore counts as locked
    // until an open window is first given an empty timer.
    bool Locked() const { return !timer.empty(); }
    // A tap on the button, which the real window takes only while it is open and unlocked.
    bool Tap() {
        if (!open || Locked()) {
            return false;
        }
        // Runs inside Tap, so its effects, such as a hidden window or a parked ad request, can be
        // checked as soon as Tap returns. The presenter must have set the action first.
        action();
        return true;
    }

    bool open = false;
    // No reward has this amount, so a message that was never filled in shows up in a comparison.
    int amount = -1;
    std::string timer = "unset";
    common::Action<> action;
    common::Event<> onShow;
    common::Event<> onHide;
};

class FakeRewardedGoldViews : public IMetaViewFactory {
public:
    std::shared_ptr<IView> GetIngredientRecipeItemView() override { return nullptr; }
    std::shared_ptr<IView> GetIngredientStorageItemView(std::shared_ptr<data::IIngredientEntity>,
                                                        bool) override {
        return nullptr;
    }
    void SetDataSource(std::shared_ptr<businesslogic::II18nService>) override {}
    std::shared_ptr<businesslogic::II18nService> GetDataSource() const override { return nullptr; }

    // One window for the whole life of the factory: its text, action and open state carry over
    // from one presenter to the next.
    std::shared_ptr<FakeRewardedGoldView> window = std::make_shared<FakeRewardedGoldView>();

protected:
    // Offers the one window whatever is being looked for, and leaves it to the callback to accept
    // it.
    void FindView(const ViewMatch& isWanted) override { isWanted(window); }
    bool IsFullScreen(const std::shared_ptr<IView>&) const override { return false; }
};

// Holds each ad request until the test completes or fails it.
class FakeRewardedAdService : public businesslogic::IAdService {
public:
    data::AdsTrackingConsentType AdsTrackingConsent() override {
        return data::AdsTrackingConsentType::POSITIVE;
    }
    void SetAdsTrackingConsent(data::AdsTrackingConsentType) override {}
    common::IEvent<common::Action<>>& AdsTrackingConsentRequired() override { return consentRequired; }
    common::IEvent<>& OnAdRequested() override { return requested; }
    common::IEvent<>& OnAdDisplayed() override { return displayed; }
    common::IEvent<>& OnAdFailed() override { return failed; }
    bool IsNativeConsent() const override { return false; }
    // Completes within the call, in keeping with Initialized, which is true from the start.
    void Init(common::Action<> onComplete) override { onComplete(); }
    bool Initialized() const override { return true; }
    // Holds one request at a time: a second call before Complete or Fail replaces the callbacks of
    // the first, though types still lists both.
    void ShowAd(data::AdType adType, common::Action<> onComplete, common::Action<> onFail) override {
        types.push_back(adType);
        pendingComplete = std::move(onComplete);
        pendingFail = std::move(onFail);
    }
    bool NeedToShowAd(data::AdType) override { return true; }
    std::shared_ptr<common::ILocator> GetLocator() const override { return nullptr; }
    void SetLocator(std::shared_ptr<common::ILocator>) override {}

    // The slot is emptied before the callback runs. A callback that asks for another ad can thus
    // park its new request without losing it, and the old one cannot run twice.
    void Complete() { std::exchange(pendingComplete, {})(); }
    void Fail() { std::exchange(pendingFail, {})(); }

    std::vector<data::AdType> types;
    common::Action<> pendingComplete;
    common::Action<> pendingFail;
    common::Event<common::Action<>> consentRequired;
    common::Event<> requested;
    common::Event<> displayed;
    common::Event<> failed;
};

class FakeRewardedGoldSettings : public businesslogic::IAdSettingsFactory {
public:
    // With the 100 gold that the adapter tests start from, one reward makes 150.
    int GetRewardedGoldAmount() const override { return 50; }
    // Five minutes, shown as 05:00 when no time has passed since the reward.
    float GetRewardedGoldDelay() const override { return 300.0f; }
};

// The profile's stored cool-down end and how often it was written.
class FakeRewardedGoldProfile : public main::test::FakeProfileService {
public:
    FakeRewardedGoldProfile() : FakeProfileService(true, true) {}
    // Builds a new entity from the present storedDelay on each call. An entity fetched earlier
    // keeps its old end, so code has to ask again after a save to see the new one.
    std::shared_ptr<data::IPlayerProfileEntity> PlayerProfile() const override {
        return std::make_shared<data::PlayerProfileEntity>(
            0, 0, std::vector<data::SerializableIngredientData>{},
            std::vector<data::SerializableBushMetaData>{}, std::vector<int>{}, 0, true, nullptr, true, true,
            storedDelay);
    }
    void SaveRewardedGoldDelay(std::int64_t delayTicks) override {
        // Value and count change before the hook runs, so onSave sees the profile as it is after
        // the write.
        storedDelay = delayTicks;
        ++delaySaves;
        if (onSave) {
            onSave();
        }
    }
    // Zero ticks is the earliest time there is, so a player without a stored end has no cool-down.
    std::int64_t storedDelay = 0;
    int delaySaves = 0;
    // Called as the real profile writes the save file for the cool-down.
    std::function<void()> onSave;
};

// The garden scene's services for rewarded gold: a stepped wall clock with the timer service, the real
// storage, the ad service and the window.
struct FakeRewardedGold {
    // The member initialisers have already run, so rewardedGold was given the locator while it was
    // still empty. The services it looks up are there only once this body is done. The storage is
    // made here rather than at its declaration, so that the debug service is registered before it.
    FakeRewardedGold() {
        locator->Add<businesslogic::IDebugService>(std::make_shared<businesslogic::DebugService>());
        storage = std::make_shared<businesslogic::StorageService>(metaContext, locator);
        locator->Add<businesslogic::IStorageService>(storage)
            .Add<businesslogic::IDateTimeService>(dateTime)
            .Add<businesslogic::ITimerService>(timers)
            .Add<businesslogic::IPlayerProfileService>(profile)
            .Add<businesslogic::IAdSettingsFactory>(settings)
            .Add<businesslogic::IAdService>(ads)
            .Add<businesslogic::IRewardedGoldService>(rewardedGold)
            .Add<IMetaViewFactory>(views);
    }

    // Wall clock and the timer service move on together, as while the garden is open.
    void Wait(double seconds, double step = 0.1) {
        // The small margin absorbs rounding in the sum: a hundred steps of 0.1 add up to slightly
        // less than 10, and without it a 101st step would run. A wait that is not a whole number
        // of steps is rounded up, so 30.05 becomes 30.1.
        for (double done = 0.0; done < seconds - 1e-9; done += step) {
            // The clock goes first, so a timer callback run by Update reads the time at the end of
            // the step.
            now = now + common::TimeSpan::FromSeconds(step);
            timers->Update(static_cast<float>(step));
        }
    }
    const std::shared_ptr<FakeRewardedGoldView>& Window() const { return views->window; }

    // A fixed start keeps results independent of the machine's clock. Only Wait moves it here.
    common::DateTime now{2024, 5, 1, 12, 0, 0};
    std::shared_ptr<businesslogic::MetaContext> metaContext = std::make_shared<businesslogic::MetaContext>(
        std::make_shared<data::StorageEntity>(), std::make_shared<data::GardenEntity>());
    // Declared before rewardedGold, whose initialiser uses it; members are initialised in this
    // order.
    std::shared_ptr<data::SimpleLocator> locator = std::make_shared<data::SimpleLocator>();
    std::shared_ptr<businesslogic::StorageService> storage;
    // The lambda captures this and reads now afresh on each call, so Wait takes effect at once.
    // The struct must not be copied or moved, and has to outlive the calls to the service.
    std::shared_ptr<businesslogic::DateTimeService> dateTime =
        std::make_shared<businesslogic::DateTimeService>([this] { return now; });
    std::shared_ptr<businesslogic::TimerService> timers = std::make_shared<businesslogic::TimerService>();
    std::shared_ptr<FakeRewardedGoldProfile> profile = std::make_shared<FakeRewardedGoldProfile>();
    std::shared_ptr<FakeRewardedGoldSettings> settings = std::make_shared<FakeRewardedGoldSettings>();
    std::shared_ptr<FakeRewardedAdService> ads = std::make_shared<FakeRewardedAdService>();
    std::shared_ptr<FakeRewardedGoldViews> views = std::make_shared<FakeRewardedGoldViews>();
    std::shared_ptr<businesslogic::RewardedGoldService> rewardedGold =
        std::make_shared<businesslogic::RewardedGoldService>(locator);
};

} // namespace ov::adapter::fakes
