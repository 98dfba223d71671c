/*
 * Exercises MediationAdProvider and its rewarded and interstitial type providers against a fake
 * network and hand-run timers, and DefaultAdProvider on its own. Init followed by the network's
 * start begins the first loads. From there a test plays the network by raising loaded, failed,
 * displayed, reward or hidden events, or lets timers expire to imitate silence. Time-outs and
 * retry delays share one timer list, so it matters whether the oldest or the last timer is
 * expired. Counters in the fixture show which callbacks a request received.
 */
#include "AdsFakes.h"

#include "ads/DefaultAdProvider.h"
#include "ads/mediation/MediationAdProvider.h"
#include "ads/mediation/MediationInterstitialAdTypeProvider.h"
#include "ads/mediation/MediationRewardedAdTypeProvider.h"

#include <gtest/gtest.h>

namespace ov::ads::test {
namespace {

constexpr const char* APP = "com.orvanta.game";
constexpr const char* REWARDED_UNIT = "rewarded-unit";
constexpr const char* INTERSTITIAL_UNIT = "interstitial-unit";
// Converted from seconds to the milliseconds the timers are given. RetryDelays tells time-outs
// from retries by this value alone, so no retry delay may equal it.
constexpr int LOAD_TIMEOUT_MS =
    static_cast<int>(BaseAdProviderSettingsSO::DEFAULT_LOAD_TIMEOUT_SECONDS * 1000);

class Settings : public MediationAdProviderSettingsSO {
public:
    // The units are filed under the application identifier. Passing one other than APP gives
    // settings in which the provider finds no unit of its own.
    explicit Settings(int maxRetry, std::string applicationId = APP) {
        adLoadingMaxRetry = maxRetry;
        sdkKey = "key";
        androidAdUnitSettings = {
            {std::move(applicationId),
             {{data::AdType::REWARDED, REWARDED_UNIT}, {data::AdType::INTERSTITIAL, INTERSTITIAL_UNIT}}}};
    }
};

// The game's provider over a fake network, with the two ad-type providers of the game.
class AdProvidersTest : public ::testing::Test {
protected:
    explicit AdProvidersTest(int maxRetry = 3) {
        // The test keeps its own pointers to the two type providers, so it can ask for their
        // loading state after the provider has taken the collection.
        AdTypeProviders providers;
        providers.Add(data::AdType::REWARDED, rewarded);
        providers.Add(data::AdType::INTERSTITIAL, interstitial);
        provider = std::make_shared<MediationAdProvider>(std::make_shared<Settings>(maxRetry),
                                                         std::move(providers), network, APP);
        // Counts failed attempts, not failed requests: one request that goes through three retries
        // can add four here and one to failed.
        provider->AdLoadFailed().Add(
            common::Action<data::AdType>::From([this](data::AdType) { ++loadFailures; }));
        provider->AdDisplayFailed().Add(
            common::Action<data::AdType>::From([this](data::AdType) { ++displayFailures; }));
    }

    void Start(data::AdsTrackingConsentType consent = data::AdsTrackingConsentType::POSITIVE) {
        provider->Init(common::Action<>::From([this] { ++initialised; }), consent, false);
        // Init alone does not finish the setup; the network's start does, and with it come the
        // completion and the first loads.
        network->Start();
    }

    // The timers other than the load attempts' time-outs.
    std::vector<int> RetryDelays() const {
        std::vector<int> delays;
        // The list keeps timers that have already expired, so the whole run of retries can be read
        // at the end, in the order they were set.
        for (const int delay : timers->Delays()) {
            if (delay != LOAD_TIMEOUT_MS) {
                delays.push_back(delay);
            }
        }
        return delays;
    }

    void ShowRewarded() {
        provider->ShowAd(data::AdType::REWARDED, common::Action<>::From([this] { ++completed; }),
                         common::Action<>::From([this] { ++failed; }));
    }

    // Network and timers stand before the type providers because their initialisers use both. The
    // provider is made later, in the constructor body.
    std::shared_ptr<FakeNetwork> network = std::make_shared<FakeNetwork>();
    std::shared_ptr<ManualTimers> timers = std::make_shared<ManualTimers>();
    std::shared_ptr<MediationRewardedAdTypeProvider> rewarded =
        std::make_shared<MediationRewardedAdTypeProvider>(network, timers);
    std::shared_ptr<MediationInterstitialAdTypeProvider> interstitial =
        std::make_shared<MediationInterstitialAdTypeProvider>(network, timers);
    std::shared_ptr<MediationAdProvider> provider;
    int initialised = 0;
    int completed = 0;
    int failed = 0;
    int loadFailures = 0;
    int displayFailures = 0;
};

TEST_F(AdProvidersTest, StartingTheNetworkSetsUpEveryTypeWithItsUnitAndLoadsOneAdOfEach) {
    Start();
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(network->sdkKey, "key");
    EXPECT_EQ(network->rewardedLoads, std::vector<std::string>{REWARDED_UNIT});
    EXPECT_EQ(network->interstitialLoads, std::vector<std::string>{INTERSTITIAL_UNIT});
    EXPECT_TRUE(rewarded->IsLoading());
}

TEST_F(AdProvidersTest, TheConsentBecomesTheNetworksFlags) {
    struct Case {
        data::AdsTrackingConsentType consent;
        bool hasUserConsent;
        bool doNotSell;
    };
    for (const Case& c : {Case{data::AdsTrackingConsentType::POSITIVE, true, false},
                          Case{data::AdsTrackingConsentType::NEGATIVE, false, true},
                          Case{data::AdsTrackingConsentType::UNDECLARED, false, false}}) {
        // Both flags are first set to the opposite of what is expected, so a flag the provider
        // leaves alone fails the check. Undeclared has to write false to both.
        network->hasUserConsent = !c.hasUserConsent;
        network->doNotSell = !c.doNotSell;
        provider->Init({}, c.consent, false);
        network->Start();
        EXPECT_EQ(network->hasUserConsent, c.hasUserConsent) << data::ToString(c.consent);
        EXPECT_EQ(network->doNotSell, c.doNotSell) << data::ToString(c.consent);
    }
}

TEST_F(AdProvidersTest, FailedLoadsAreRetriedAfterGrowingDelaysThenGivenUpAndTheNextRequestLoadsAfresh) {
    Start();
    ShowRewarded();
    EXPECT_TRUE(network->rewardedShows.empty()) << "the show waits for the running load";
    // The first load fails here and the three retries fail in the loop, which makes four loads and
    // four failures for a limit of three retries.
    network->RewardedLoadFailed(REWARDED_UNIT);
    for (int retry = 0; retry < 3; ++retry) {
        // The retry timer was set by the failure just before, so it is the last one. The oldest
        // could be a load's time-out.
        ASSERT_TRUE(timers->ExpireLast());
        network->RewardedLoadFailed(REWARDED_UNIT);
    }
    // The delay doubles with each attempt: 2, 4 and 8 seconds for attempts one to three.
    EXPECT_EQ(RetryDelays(), (std::vector<int>{2000, 4000, 8000}));
    EXPECT_EQ(network->rewardedLoads.size(), 4u);
    EXPECT_EQ(loadFailures, 4);
    EXPECT_EQ(failed, 1) << "the waiting request hears once that loading was given up";
    EXPECT_FALSE(rewarded->IsLoading());

    // A later request starts a fresh loading run instead of waiting for ever.
    ShowRewarded();
    EXPECT_EQ(network->rewardedLoads.size(), 5u);
    // Back at zero, so the new run has its full number of retries again.
    EXPECT_EQ(rewarded->RetryAttempt(), 0);
    network->RewardedLoaded(REWARDED_UNIT);
    EXPECT_EQ(network->rewardedShows.size(), 1u);
    network->rewarded.OnAdReceivedReward.Invoke(REWARDED_UNIT, AdInfo{});
    EXPECT_EQ(completed, 1);
    // Still one: the request that was given up earlier hears nothing of the later success.
    EXPECT_EQ(failed, 1);
}

// A network that never answers: every attempt ends at its time-out as a failed load, the retries follow
// as for any failure, and once they are spent the request fails; an ad that comes after that is dropped.
TEST_F(AdProvidersTest, ALoadNeverAnsweredTimesOutAsAFailedLoadAndALateAdIsNeverShown) {
    Start();
    // Answers the interstitial's load so that its time-out is out of the way and ExpireOldest
    // reaches only the rewarded timers.
    network->InterstitialLoaded(INTERSTITIAL_UNIT);
    ShowRewarded();
    for (int attempt = 0; attempt < 4; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_EQ(timers->Delays().back(), LOAD_TIMEOUT_MS) << "each attempt has its time-out";
        // Ends the running attempt. On the first three passes that sets a retry timer, which the
        // second expiry fires to start the next load; the fourth has no retry left.
        ASSERT_TRUE(timers->ExpireOldest());
        EXPECT_EQ(loadFailures, attempt + 1) << "reported as a failed load";
        if (attempt < 3) {
            ASSERT_TRUE(timers->ExpireOldest()) << "the retry";
        }
    }
    EXPECT_EQ(RetryDelays(), (std::vector<int>{2000, 4000, 8000}));
    EXPECT_EQ(network->rewardedLoads.size(), 4u);
    EXPECT_EQ(failed, 1) << "the retries are spent";
    network->RewardedLoaded(REWARDED_UNIT);
    EXPECT_TRUE(network->rewardedShows.empty()) << "the late ad is dropped";
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(failed, 1);
}

TEST_F(AdProvidersTest, AnAdArrivingWhileItsTimedOutLoadWaitsForTheRetryIsDroppedAndTheRetryShowsOne) {
    Start();
    ShowRewarded();
    // The time-outs of both first loads are pending, and the rewarded one was set first.
    ASSERT_TRUE(timers->ExpireOldest()) << "the first load times out";
    EXPECT_EQ(loadFailures, 1);
    network->RewardedLoaded(REWARDED_UNIT);
    EXPECT_TRUE(network->rewardedShows.empty()) << "the answer to the timed-out load is dropped";
    EXPECT_TRUE(rewarded->IsLoading()) << "the retry still waits";
    // The retry is the newest timer. ExpireOldest would hit the interstitial's time-out, which is
    // still pending.
    ASSERT_TRUE(timers->ExpireLast());
    EXPECT_EQ(network->rewardedLoads.size(), 2u);
    network->RewardedLoaded(REWARDED_UNIT);
    EXPECT_EQ(network->rewardedShows, std::vector<std::string>{REWARDED_UNIT}) << "answered in time";
    EXPECT_EQ(loadFailures, 1);
}

// The answer to the timed-out load may come while the retry's attempt waits: it is the old load's, so the
// attempt waits on for its own.
TEST_F(AdProvidersTest, TheTimedOutLoadsAnswerDuringTheRetrysAttemptIsDroppedToo) {
    Start();
    ShowRewarded();
    ASSERT_TRUE(timers->ExpireOldest());
    ASSERT_TRUE(timers->ExpireLast()) << "the retry asks again";
    // An answer does not say which load it belongs to. One is still owed for the timed-out load,
    // so the first to arrive is counted against that and the second is taken as the retry's.
    network->RewardedLoaded(REWARDED_UNIT);
    EXPECT_TRUE(network->rewardedShows.empty());
    network->RewardedLoaded(REWARDED_UNIT);
    EXPECT_EQ(network->rewardedShows, std::vector<std::string>{REWARDED_UNIT});
}

TEST_F(AdProvidersTest, AShowRequestDuringTheFirstLoadIsCarriedOutWhenItSucceeds) {
    Start();
    ShowRewarded();
    EXPECT_TRUE(network->rewardedShows.empty());
    network->RewardedLoaded(REWARDED_UNIT);
    EXPECT_EQ(network->rewardedShows, std::vector<std::string>{REWARDED_UNIT});
}

TEST_F(AdProvidersTest, ARewardedAdCompletesOnTheRewardAndNeverOnAnEarlyClose) {
    Start();
    network->RewardedLoaded(REWARDED_UNIT);
    ShowRewarded();
    network->rewarded.OnAdDisplayed.Invoke(REWARDED_UNIT, AdInfo{});
    // Closing without a reward calls neither callback with success, yet it still uses up the ad
    // and starts the next load.
    network->rewarded.OnAdHidden.Invoke(REWARDED_UNIT, AdInfo{});
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(network->rewardedLoads.size(), 2u) << "the next ad is loaded";

    network->RewardedLoaded(REWARDED_UNIT);
    ShowRewarded();
    network->rewarded.OnAdReceivedReward.Invoke(REWARDED_UNIT, AdInfo{});
    // The close that follows a reward must not complete the request a second time.
    network->rewarded.OnAdHidden.Invoke(REWARDED_UNIT, AdInfo{});
    EXPECT_EQ(completed, 1);
}

TEST_F(AdProvidersTest, EventsOfAnotherUnitAreNotThisProvidersOwn) {
    Start();
    // The network's events reach listeners for any unit, so the type provider has to compare
    // identifiers before it ends its load.
    network->RewardedLoaded("someone-else");
    EXPECT_TRUE(rewarded->IsLoading());
}

TEST_F(AdProvidersTest, AnInterstitialCompletesWhenItIsClosed) {
    Start();
    // The readiness flag is set by hand because the event is raised directly here; the show
    // depends on the ad being ready.
    network->interstitialReady = true;
    network->interstitial.OnAdLoaded.Invoke(INTERSTITIAL_UNIT, AdInfo{});
    provider->ShowAd(data::AdType::INTERSTITIAL, common::Action<>::From([this] { ++completed; }), {});
    EXPECT_EQ(network->interstitialShows.size(), 1u);
    EXPECT_EQ(completed, 0);
    // An interstitial has no reward event to wait for, so the close is what completes it.
    network->interstitial.OnAdHidden.Invoke(INTERSTITIAL_UNIT, AdInfo{});
    EXPECT_EQ(completed, 1);
}

TEST_F(AdProvidersTest, AFailedDisplayReloadsAndLeavesTheRequestUntouched) {
    Start();
    network->RewardedLoaded(REWARDED_UNIT);
    ShowRewarded();
    network->rewarded.OnAdDisplayFailed.Invoke(REWARDED_UNIT, AdErrorInfo{});
    EXPECT_EQ(displayFailures, 1);
    EXPECT_EQ(network->rewardedLoads.size(), 2u);
    // Zero in the sum means that neither callback ran: a display failure is reported by the event
    // alone.
    EXPECT_EQ(completed + failed, 0);
}

TEST_F(AdProvidersTest, AShowForATypeWithoutAProviderFails) {
    // The fixture registers only the rewarded and interstitial types, so the lookup for this one
    // throws instead of calling the failure callback.
    EXPECT_THROW(provider->ShowAd(data::AdType::STARTUP, {}, {}), std::out_of_range);
}

TEST(AdProviderDelays, TwoToTheAttemptInMillisecondsSummedForTheMaximum) {
    const DefaultAdProvider provider(std::make_shared<Settings>(3), {});
    EXPECT_EQ(provider.GetAdLoadingRetryDelay(0), 1000);
    EXPECT_EQ(provider.GetAdLoadingRetryDelay(1), 2000);
    EXPECT_EQ(provider.GetAdLoadingRetryDelay(3), 8000);
    // With three retries the sum is 2000 + 4000 + 8000. The 1000 of attempt zero is left out,
    // since the first load has no delay before it.
    EXPECT_EQ(provider.GetMaxAdLoadingRetryDelay(), 14000);
}

TEST(AdProviderUnits, TheUnitsOfAnotherApplicationGiveAnEmptyIdentifier) {
    const auto network = std::make_shared<FakeNetwork>();
    // Looking up units needs no type providers, so the collection stays empty.
    const MediationAdProvider ours(std::make_shared<Settings>(1), {}, network, APP);
    const MediationAdProvider other(std::make_shared<Settings>(1, "com.other.game"), {}, network, APP);
    EXPECT_EQ(ours.GetAdUnitId(data::AdType::REWARDED), REWARDED_UNIT);
    // A type without a unit gives the same empty text as a foreign application, not an exception.
    EXPECT_EQ(ours.GetAdUnitId(data::AdType::STARTUP), "");
    EXPECT_EQ(other.GetAdUnitId(data::AdType::REWARDED), "");
}

TEST(AdProviderSettings, SettingsOfAnotherKindAreRefused) {
    // Shares only the base class with the mediation settings, so the conversion in the constructor
    // fails at once and not at a later use.
    class PlainSettings : public BaseAdProviderSettingsSO {};
    EXPECT_THROW(
        MediationAdProvider(std::make_shared<PlainSettings>(), {}, std::make_shared<FakeNetwork>(), APP),
        std::bad_cast);
}

TEST(DefaultAdProviderTest, CompletesEveryRequestAtOnce) {
    DefaultAdProvider provider(std::make_shared<Settings>(1), {});
    int done = 0;
    provider.Init(common::Action<>::From([&done] { ++done; }), data::AdsTrackingConsentType::NEGATIVE, false);
    provider.ShowAd(data::AdType::REWARDED, common::Action<>::From([&done] { ++done; }), {});
    // One from Init and one from ShowAd, both before the calls return: no network event or timer
    // is involved.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(provider.AdsTrackingConsent(), data::AdsTrackingConsentType::NEGATIVE);
}

} // namespace
} // namespace ov::ads::test
