#pragma once

#include "ads/IAdProvider.h"
#include "ads/IOneShotTimer.h"
#include "ads/mediation/IAdNetwork.h"
#include "businesslogic/debug/IDebugService.h"
#include "businesslogic/profile/IPlayerProfileService.h"
#include "data/locator/SimpleLocator.h"
#include "data/profile/PlayerProfileEntity.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ov::ads::test {

// The stored consents and the music switch; every write counts as a save.
class FakeProfile : public businesslogic::IPlayerProfileService {
public:
    std::shared_ptr<data::IPlayerProfileEntity> PlayerProfile() const override { return profile; }
    data::AdsTrackingConsentType AdsTrackingConsent() const override { return consent; }
    // The count goes up even when the value is unchanged, so a repeated write shows as a second
    // save. Assigning the field directly sets a starting state without counting.
    void SetAdsTrackingConsent(data::AdsTrackingConsentType value) override {
        consent = value;
        ++saves;
    }
    bool PrivacyPolicyConsent() const override { return privacy; }
    void SetPrivacyPolicyConsent(bool value) override {
        privacy = value;
        ++saves;
    }
    bool IsTutorialPassed(data::ITutorialEntity&) const override { return true; }
    // Does not touch the save count: that number tells of the two consent setters only.
    void SaveProfile() override {}
    void UpdateProfileWithCurrentData() override {}
    std::vector<std::shared_ptr<IngredientAmount>> GetStorageData() const override { return {}; }
    std::shared_ptr<data::IGardenEntity> GetGardenData() const override { return nullptr; }
    // Returns a reference into this object, so the result must not outlive the fake.
    const std::vector<data::SerializableBushMetaData>& GetUnknownBushes() const override { return unknown; }
    std::string GetPlayerProfileLocale() const override { return "en"; }
    void ToggleSound() override {}
    void ToggleMusic() override {}
    void UpdateAndSave() override {}
    void UpdateTutorialSteps(int) override {}
    void SaveRewardedGoldDelay(std::int64_t) override {}
    std::shared_ptr<common::ILocator> GetLocator() const override { return nullptr; }
    void SetLocator(std::shared_ptr<common::ILocator>) override {}

    std::shared_ptr<data::PlayerProfileEntity> profile = std::make_shared<data::PlayerProfileEntity>();
    data::AdsTrackingConsentType consent = data::AdsTrackingConsentType::UNDECLARED;
    bool privacy = false;
    int saves = 0;
    std::vector<data::SerializableBushMetaData> unknown;
};

class SilentDebug : public businesslogic::IDebugService {
public:
    void Log(const std::string&) override {}
    std::shared_ptr<common::ILocator> GetLocator() const override { return nullptr; }
    void SetLocator(std::shared_ptr<common::ILocator>) override {}
};

// An application locator with the profile and the debug service.
inline std::shared_ptr<common::ILocator> LocatorWith(const std::shared_ptr<FakeProfile>& profile) {
    // The locator shares the caller's profile object, so a test that keeps its pointer sees the
    // writes made through the locator. The debug service is a fresh one that drops its messages.
    auto locator = std::make_shared<data::SimpleLocator>();
    locator->Add<businesslogic::IPlayerProfileService>(profile);
    locator->Add<businesslogic::IDebugService>(std::make_shared<SilentDebug>());
    return locator;
}

// Timers that expire when the test says so.
class ManualTimers : public IOneShotTimerFactory {
public:
    // One entry for each Start call. The cancelled flag is shared with the handle given to the
    // caller, so the entry can still tell that the handle was destroyed.
    struct Started {
        int milliseconds;
        std::function<void()> onExpired;
        std::shared_ptr<bool> cancelled;
    };

    std::unique_ptr<IOneShotTimer> Start(int milliseconds, std::function<void()> onExpired) override {
        auto cancelled = std::make_shared<bool>(false);
        // Entries are appended and stay after they expire or are cancelled, because the position
        // in this list is the key used in fired. Removing one would shift the later keys.
        started.push_back({milliseconds, std::move(onExpired), cancelled});
        return std::make_unique<Handle>(cancelled);
    }

    // Expires the last timer started; false when none is waiting.
    bool ExpireLast() {
        // Looks at the newest entry alone and does not fall back to an older one. With timers 0, 1
        // and 2 waiting, the first call expires 2 and a second call returns false, although 0 and
        // 1 still wait.
        if (started.empty() || *started.back().cancelled || fired.count(started.size() - 1) != 0) {
            return false;
        }
        // Marked before the callback runs, so a callback that asks for another expiry cannot run
        // this same timer again.
        fired.insert({started.size() - 1, true});
        started.back().onExpired();
        return true;
    }

    // Expires the first timer started that is still waiting; false when none is.
    bool ExpireOldest() {
        // Goes in start order, not by delay. If timer 0 was cancelled and timers of 500 and 100
        // milliseconds follow, the one of 500 expires first.
        for (std::size_t i = 0; i < started.size(); ++i) {
            if (!*started[i].cancelled && fired.count(i) == 0) {
                fired.insert({i, true});
                started[i].onExpired();
                return true;
            }
        }
        return false;
    }

    // Lists the delays in start order, including timers that have expired or were cancelled, so a
    // test can check a whole series of retries.
    std::vector<int> Delays() const {
        std::vector<int> delays;
        for (const Started& timer : started) {
            delays.push_back(timer.milliseconds);
        }
        return delays;
    }

    std::vector<Started> started;
    // Keyed by position in started. Only the presence of a key counts; the stored value is not
    // read.
    std::map<std::size_t, bool> fired;

private:
    class Handle : public IOneShotTimer {
    public:
        explicit Handle(std::shared_ptr<bool> cancelled) : _cancelled(std::move(cancelled)) {}
        // Dropping the handle is what cancels a timer. After an expiry it changes nothing, since
        // the entry is already in fired.
        ~Handle() override { *_cancelled = true; }

    private:
        std::shared_ptr<bool> _cancelled;
    };
};

// An ad network whose answers the test gives: it records the calls and raises the events on request.
class FakeNetwork : public IAdNetwork {
public:
    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void SetMuted(bool value) override { muted = value; }
    // Only counts the call. The initialized event waits for Start, so a test can look at the state
    // in between.
    void InitializeSdk() override { ++initializations; }
    common::IEvent<SdkConfiguration>& OnSdkInitialized() override { return initialized; }
    void SetHasUserConsent(bool value) override { hasUserConsent = value; }
    void SetDoNotSell(bool value) override { doNotSell = value; }

    void LoadRewardedAd(const std::string& unit) override { rewardedLoads.push_back(unit); }
    // One flag answers for every unit; the name passed in is ignored.
    bool IsRewardedAdReady(const std::string&) const override { return rewardedReady; }
    void ShowRewardedAd(const std::string& unit) override {
        rewardedShows.push_back(unit);
        // A shown ad is used up, so readiness stays false until the next loaded event. Showing
        // raises no event: a test invokes those on the public rewarded field.
        rewardedReady = false;
    }
    AdNetworkEvents& RewardedAdEvents() override { return rewarded; }

    void LoadInterstitial(const std::string& unit) override { interstitialLoads.push_back(unit); }
    bool IsInterstitialReady(const std::string&) const override { return interstitialReady; }
    void ShowInterstitial(const std::string& unit) override {
        interstitialShows.push_back(unit);
        interstitialReady = false;
    }
    AdNetworkEvents& InterstitialEvents() override { return interstitial; }

    // The configuration carries the consent flags as they stand at this moment, so consents set
    // later are not in it.
    void Start() { initialized.Invoke(SdkConfiguration{hasUserConsent, doNotSell}); }
    void RewardedLoaded(const std::string& unit) {
        // Set before the event, so a handler that asks for readiness at once gets true.
        rewardedReady = true;
        rewarded.OnAdLoaded.Invoke(unit, AdInfo{unit, "fake", 0.0});
    }
    void InterstitialLoaded(const std::string& unit) {
        interstitialReady = true;
        interstitial.OnAdLoaded.Invoke(unit, AdInfo{unit, "fake", 0.0});
    }
    void RewardedLoadFailed(const std::string& unit) {
        // Leaves the ready flag as it was; a test that needs it false must see to that itself.
        rewarded.OnAdLoadFailed.Invoke(unit, AdErrorInfo{204, "no fill"});
    }

    std::string sdkKey;
    bool muted = false;
    int initializations = 0;
    bool hasUserConsent = false;
    bool doNotSell = false;
    bool rewardedReady = false;
    bool interstitialReady = false;
    std::vector<std::string> rewardedLoads;
    std::vector<std::string> rewardedShows;
    std::vector<std::string> interstitialLoads;
    std::vector<std::string> interstitialShows;
    common::Event<SdkConfiguration> initialized;
    AdNetworkEvents rewarded;
    AdNetworkEvents interstitial;
};

} // namespace ov::ads::test
