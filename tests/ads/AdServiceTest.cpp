/*
 * Checks how AdService stands between the game and an ad provider: it obtains the tracking
 * consent, starts the provider once, holds requests until that is done, and lets a strategy ration
 * interstitials. The fake provider keeps its initialisation open until CompleteInit, so a test can
 * act in the gap. The profile holds the stored consent; with one preset, the question to the
 * player is skipped. The two strategies are also tested alone, one by counting attempts and one by
 * a period on a clock moved by hand.
 */
#include "AdsFakes.h"

#include "ads/AdService.h"
#include "ads/BaseAdProviderSettingsSO.h"
#include "ads/SimpleAttemptCountingAdShowingStrategy.h"
#include "ads/SimpleTimePeriodAdShowingStrategy.h"

#include <gtest/gtest.h>

namespace ov::ads::test {
namespace {

// Records what the service asks of it; an initialisation completes when the test says so, a show displays
// the ad (raising AdDisplayed) and completes it.
class FakeProvider : public IAdProvider {
public:
    AdAction& AdLoaded() override { return loaded; }
    AdAction& AdLoadFailed() override { return loadFailed; }
    AdAction& AdDisplayed() override { return displayed; }
    AdAction& AdDisplayFailed() override { return displayFailed; }
    AdAction& AdHidden() override { return hidden; }
    AdAction& AdRevenuePaid() override { return revenuePaid; }
    AdAction& AdReceivedReward() override { return reward; }
    const IAdProviderSettings& Settings() const override { return settings; }
    data::AdsTrackingConsentType AdsTrackingConsent() const override { return consent; }
    bool IsNativeAdsTrackingConsent() const override { return false; }
    void Init(common::Action<> onComplete, data::AdsTrackingConsentType adTrackingConsent,
              bool isMuted) override {
        // Kept instead of called, which leaves the service waiting until the test calls
        // CompleteInit.
        initCompletion = std::move(onComplete);
        consent = adTrackingConsent;
        muted = isMuted;
        ++inits;
    }
    void ShowAd(data::AdType adType, common::Action<> onComplete, common::Action<>) override {
        shown.push_back(adType);
        // The event comes before the completion, and within the call, so the service's displayed
        // handling is done by the time the caller hears of it.
        displayed.Invoke(adType);
        // An empty completion is allowed here and skipped.
        if (onComplete) {
            onComplete();
        }
    }
    int GetAdLoadingRetryDelay(int) const override { return 0; }
    int GetMaxAdLoadingRetryDelay() const override { return 0; }

    // Needs an Init before it, since that is where the callback comes from.
    void CompleteInit() const { initCompletion(); }

    AdAction loaded, loadFailed, displayed, displayFailed, hidden, revenuePaid, reward;
    BaseAdProviderSettingsSO settings;
    common::Action<> initCompletion;
    data::AdsTrackingConsentType consent = data::AdsTrackingConsentType::UNDECLARED;
    bool muted = false;
    int inits = 0;
    std::vector<data::AdType> shown;
};

class AdServiceTest : public ::testing::Test {
protected:
    AdServiceTest() {
        // The service's own events are counted apart from the request's callback, because a
        // rationed request completes without raising them.
        service->OnAdRequested().Add(common::Action<>::From([this] { ++requested; }));
        service->OnAdDisplayed().Add(common::Action<>::From([this] { ++displayed; }));
        service->OnAdFailed().Add(common::Action<>::From([this] { ++failedEvents; }));
    }

    void Show(data::AdType type) {
        // No failure callback is passed, so failures show only through the service's event.
        service->ShowAd(type, common::Action<>::From([this] { ++completed; }), {});
    }

    // The player answers at once with `answer`, as the consent panel would.
    void AnswerConsentWith(data::AdsTrackingConsentType answer) {
        // The answer is captured by value because the handler stays subscribed after this method
        // has returned.
        service->AdsTrackingConsentRequired().Add(
            common::Action<common::Action<>>::From([this, answer](const common::Action<>& carryOn) {
                ++consentAsked;
                // Kept so that a test can go on later by itself, as when the panel closes after a
                // while.
                pendingConsent = carryOn;
                if (answer != data::AdsTrackingConsentType::UNDECLARED) {
                    // Has to come before carryOn: the service looks at the consent again when it
                    // goes on, and asks once more if there is none.
                    service->SetAdsTrackingConsent(answer);
                    carryOn();
                }
            }));
    }

    // The order matters: the locator is built from the profile, and the service from the locator,
    // provider and strategy below.
    std::shared_ptr<FakeProfile> profile = std::make_shared<FakeProfile>();
    std::shared_ptr<common::ILocator> locator = LocatorWith(profile);
    std::shared_ptr<FakeProvider> provider = std::make_shared<FakeProvider>();
    // With 1, one interstitial attempt is held back before the next is let through.
    std::shared_ptr<SimpleAttemptCountingAdShowingStrategy> strategy =
        std::make_shared<SimpleAttemptCountingAdShowingStrategy>(1);
    std::shared_ptr<AdService> service = std::make_shared<AdService>(locator, provider, strategy);
    common::Action<> pendingConsent;
    int requested = 0;
    int displayed = 0;
    int failedEvents = 0;
    int completed = 0;
    int consentAsked = 0;
};

TEST_F(AdServiceTest, TheFirstRequestAsksForConsentThenStartsTheProviderWithTheAnswerAndShows) {
    AnswerConsentWith(data::AdsTrackingConsentType::NEGATIVE);
    Show(data::AdType::REWARDED);
    EXPECT_EQ(consentAsked, 1);
    EXPECT_EQ(profile->consent, data::AdsTrackingConsentType::NEGATIVE) << "declined is stored as -1";
    ASSERT_EQ(provider->inits, 1);
    EXPECT_EQ(provider->consent, data::AdsTrackingConsentType::NEGATIVE);
    // The consent is settled by now, but the request is still held because the provider has not
    // reported back.
    EXPECT_TRUE(provider->shown.empty()) << "nothing shows before the provider is up";
    provider->CompleteInit();
    EXPECT_TRUE(service->Initialized());
    EXPECT_EQ(provider->shown, std::vector<data::AdType>{data::AdType::REWARDED});
    EXPECT_EQ(requested, 1);
    EXPECT_EQ(displayed, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(AdServiceTest, WithoutAnAnswerTheProviderIsNotStartedAndNoOneToAskStopsSilently) {
    // Nobody listens for the consent question yet, so this request ends there without starting the
    // provider.
    Show(data::AdType::REWARDED);
    EXPECT_EQ(provider->inits, 0);
    // Subscribes a listener that records the question and leaves it open.
    AnswerConsentWith(data::AdsTrackingConsentType::UNDECLARED);
    Show(data::AdType::REWARDED);
    EXPECT_EQ(consentAsked, 1);
    EXPECT_EQ(provider->inits, 0);
    // The panel was closed without an answer: the service asks again.
    pendingConsent();
    EXPECT_EQ(consentAsked, 2);
    EXPECT_EQ(provider->inits, 0);
}

TEST_F(AdServiceTest, RequestsWhileTheInitialisationIsPendingWaitForItAndStartTheProviderOnce) {
    AnswerConsentWith(data::AdsTrackingConsentType::UNDECLARED);
    Show(data::AdType::REWARDED);
    Show(data::AdType::REWARDED);
    EXPECT_EQ(consentAsked, 1) << "one panel for both requests";
    // Answers the open question from outside the handler, then goes on, which starts the provider
    // with both requests still waiting.
    service->SetAdsTrackingConsent(data::AdsTrackingConsentType::POSITIVE);
    pendingConsent();
    // This third request arrives between Init and its completion; it joins the waiting ones and
    // must not start the provider again.
    Show(data::AdType::REWARDED);
    EXPECT_EQ(provider->inits, 1);
    provider->CompleteInit();
    EXPECT_EQ(provider->shown.size(), 3u);
    EXPECT_EQ(completed, 3);
}

TEST_F(AdServiceTest, RewardedRequestsAlwaysReachTheProviderAndLeaveTheCounterAlone) {
    // A consent already in the profile takes the request straight to Init, without a question.
    profile->consent = data::AdsTrackingConsentType::POSITIVE;
    Show(data::AdType::REWARDED);
    provider->CompleteInit();
    Show(data::AdType::REWARDED);
    EXPECT_EQ(provider->shown.size(), 2u);
    // Rewarded ads bypass the rationing, so watching them does not bring the next interstitial
    // nearer.
    EXPECT_EQ(strategy->CurrentAttempt(), 0);
}

TEST_F(AdServiceTest, InterstitialsAlternateAndARationedRequestCompletesAtOnceWithoutEvents) {
    profile->consent = data::AdsTrackingConsentType::POSITIVE;
    // Brings the provider up with a rewarded ad, which leaves the attempt counter at zero for the
    // interstitials below.
    Show(data::AdType::REWARDED);
    provider->CompleteInit();
    const int shownBefore = static_cast<int>(provider->shown.size());
    const int requestedBefore = requested;
    std::vector<bool> showedAnAd;
    for (int i = 0; i < 4; ++i) {
        const int completedBefore = completed;
        const std::size_t before = provider->shown.size();
        Show(data::AdType::INTERSTITIAL);
        // The caller hears of completion on each pass, with or without an ad, so game flow that
        // waits for it is never held up by the rationing.
        EXPECT_EQ(completed, completedBefore + 1);
        showedAnAd.push_back(provider->shown.size() > before);
    }
    // Attempts one and three are held back, two and four show; each display sets the count back.
    EXPECT_EQ(showedAnAd, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(static_cast<int>(provider->shown.size()), shownBefore + 2);
    // Four requests were made but only the two that went to the provider raise the event.
    EXPECT_EQ(requested, requestedBefore + 2);
    EXPECT_EQ(failedEvents, 0);
}

TEST_F(AdServiceTest, FailedLoadsAndDisplaysRaiseTheFailureEvent) {
    provider->loadFailed.Invoke(data::AdType::REWARDED);
    provider->displayFailed.Invoke(data::AdType::REWARDED);
    EXPECT_EQ(failedEvents, 2);
}

TEST_F(AdServiceTest, TheConsentIsCachedOnceDeclared) {
    profile->consent = data::AdsTrackingConsentType::POSITIVE;
    // This read fills the cache. The later change reaches the profile and is saved once, while the
    // service goes on answering with the value it read first.
    EXPECT_EQ(service->AdsTrackingConsent(), data::AdsTrackingConsentType::POSITIVE);
    service->SetAdsTrackingConsent(data::AdsTrackingConsentType::NEGATIVE);
    EXPECT_EQ(profile->consent, data::AdsTrackingConsentType::NEGATIVE);
    EXPECT_EQ(profile->saves, 1);
    EXPECT_EQ(service->AdsTrackingConsent(), data::AdsTrackingConsentType::POSITIVE);
}

TEST_F(AdServiceTest, TheMutedFlagIsFalseWhenThePlayerHasSwitchedTheMusicOff) {
    profile->consent = data::AdsTrackingConsentType::POSITIVE;
    profile->profile->SetMusicOn(false);
    Show(data::AdType::REWARDED);
    EXPECT_FALSE(provider->muted);
}

TEST_F(AdServiceTest, TheMutedFlagIsTheMusicSwitchItselfWhenTheMusicIsOn) {
    profile->consent = data::AdsTrackingConsentType::POSITIVE;
    profile->profile->SetMusicOn(true);
    Show(data::AdType::REWARDED);
    EXPECT_TRUE(provider->muted);
}

TEST(SimpleTimePeriodAdShowingStrategyTest, LetsAnInterstitialThroughOnlyAfterThePeriodSinceTheLastOne) {
    common::DateTime now(2026, 12, 24, 12);
    // The clock is read through a reference to now, so moving the variable moves the strategy's
    // time. The period counts from construction, as if an ad had just been shown.
    SimpleTimePeriodAdShowingStrategy strategy(common::TimeSpan::FromSeconds(30), [&now] { return now; });
    const auto later = [&now](double seconds) { now = now + common::TimeSpan::FromSeconds(seconds); };
    later(10);
    // Only 10 of the 30 seconds have passed; the rewarded request on the next line is let through
    // all the same.
    EXPECT_FALSE(strategy.NeedToShowAd(data::AdType::INTERSTITIAL));
    EXPECT_TRUE(strategy.NeedToShowAd(data::AdType::REWARDED));
    later(21);
    // 10 + 21 makes 31 seconds, just past the period.
    EXPECT_TRUE(strategy.NeedToShowAd(data::AdType::INTERSTITIAL));
    EXPECT_TRUE(strategy.NeedToShowAd(data::AdType::REWARDED_INTERSTITIAL));
    strategy.OnAdShown(data::AdType::INTERSTITIAL);
    // Asking does not restart the period, but reporting a shown interstitial does, so the same
    // request is refused now.
    EXPECT_FALSE(strategy.NeedToShowAd(data::AdType::INTERSTITIAL));
    // A rewarded ad does not restart the period.
    later(31);
    strategy.OnAdShown(data::AdType::REWARDED);
    // 31 seconds after the last interstitial. Had the rewarded ad restarted the period, this would
    // be refused.
    EXPECT_TRUE(strategy.NeedToShowAd(data::AdType::INTERSTITIAL));
}

TEST(SimpleAttemptCountingAdShowingStrategyTest, AnAdLetThroughButNeverDisplayedLetsTheNextOneThrough) {
    SimpleAttemptCountingAdShowingStrategy strategy(1);
    EXPECT_FALSE(strategy.NeedToShowAd(data::AdType::REWARDED_INTERSTITIAL));
    // The first attempt was held back and this one is let through. As no display is reported, the
    // count stays where it is and the next request passes too.
    EXPECT_TRUE(strategy.NeedToShowAd(data::AdType::REWARDED_INTERSTITIAL));
    EXPECT_TRUE(strategy.NeedToShowAd(data::AdType::INTERSTITIAL));
    strategy.OnAdShown(data::AdType::INTERSTITIAL);
    // The reported display has reset the count, so holding back starts over. Both interstitial
    // types draw on this one counter.
    EXPECT_FALSE(strategy.NeedToShowAd(data::AdType::INTERSTITIAL));
}

} // namespace
} // namespace ov::ads::test
