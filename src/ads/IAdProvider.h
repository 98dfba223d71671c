#pragma once

#include "ads/IAdProviderSettings.h"
#include "common/event/Delegate.h"
#include "common/event/Event.h"
#include "data/enums/AdType.h"
#include "data/enums/AdsTrackingConsentType.h"

#include <memory>

namespace ov::ads {

// Turns the ad service's requests into calls of an ad network and relays the network's events as actions,
// each taking the ad type, that anyone holding the provider may chain onto and raise.
class IAdProvider {
public:
    using AdAction = common::Event<data::AdType>;

    virtual ~IAdProvider() = default;

    virtual AdAction& AdLoaded() = 0;
    virtual AdAction& AdLoadFailed() = 0;
    virtual AdAction& AdDisplayed() = 0;
    virtual AdAction& AdDisplayFailed() = 0;
    virtual AdAction& AdHidden() = 0;
    virtual AdAction& AdRevenuePaid() = 0;
    virtual AdAction& AdReceivedReward() = 0;

    virtual const IAdProviderSettings& Settings() const = 0;
    virtual data::AdsTrackingConsentType AdsTrackingConsent() const = 0;
    virtual bool IsNativeAdsTrackingConsent() const = 0;

    virtual void Init(common::Action<> onComplete, data::AdsTrackingConsentType adTrackingConsent,
                      bool isMuted) = 0;
    virtual void ShowAd(data::AdType adType, common::Action<> onComplete, common::Action<> onFail) = 0;
    // Milliseconds before the retry of that number: 2 to that power, times 1000.
    virtual int GetAdLoadingRetryDelay(int retryAttempt) const = 0;
    // The sum of the delays of every permitted retry.
    virtual int GetMaxAdLoadingRetryDelay() const = 0;
};

} // namespace ov::ads
