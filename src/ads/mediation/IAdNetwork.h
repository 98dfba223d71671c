#pragma once

#include "common/event/Event.h"
#include "common/event/IEvent.h"

#include <string>

namespace ov::ads {

// What the network tells about an ad; the providers only pass it on.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    // Paid for the impression, in the network's currency.
    double revenue = 0.0;
};

struct AdErrorInfo {
    int code = 0;
    std::string message;
};

// What the network reports once it has started.
struct SdkConfiguration {
    bool hasUserConsent = false;
    bool doNotSell = false;
};

// The events of one kind of ad (rewarded or interstitial), each with the ad unit it concerns.
struct AdNetworkEvents {
    common::Event<std::string, AdInfo> OnAdLoaded;
    common::Event<std::string, AdErrorInfo> OnAdLoadFailed;
    common::Event<std::string, AdInfo> OnAdDisplayed;
    common::Event<std::string, AdErrorInfo> OnAdDisplayFailed;
    common::Event<std::string, AdInfo> OnAdHidden;
    common::Event<std::string, AdInfo> OnAdRevenuePaid;
    // Rewarded ads only: the player watched the ad to the end.
    common::Event<std::string, AdInfo> OnAdReceivedReward;
};

// The ad network the providers talk to: started with a key, the sound and the player's consent, it loads,
// tells whether an ad is ready and shows it, for rewarded ads and interstitials separately. Every event
// arrives on the main thread.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void InitializeSdk() = 0;
    virtual common::IEvent<SdkConfiguration>& OnSdkInitialized() = 0;
    virtual void SetHasUserConsent(bool hasUserConsent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
    virtual AdNetworkEvents& RewardedAdEvents() = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;
    virtual AdNetworkEvents& InterstitialEvents() = 0;
};

} // namespace ov::ads
