#pragma once

#include "common/event/Delegate.h"
#include "common/event/IEvent.h"
#include "common/locator/IService.h"
#include "data/enums/AdType.h"
#include "data/enums/AdsTrackingConsentType.h"

namespace ov::businesslogic {

// The game's one entry point for advertisements: a caller asks for an ad of a type and says what to do when
// it completed or failed. The first request initialises the service (consent first, then the provider).
class IAdService : public virtual common::IService {
public:
    virtual data::AdsTrackingConsentType AdsTrackingConsent() = 0;
    // Stored in the profile (which saves it); the service's cache is left as it is.
    virtual void SetAdsTrackingConsent(data::AdsTrackingConsentType value) = 0;
    // Raised when initialising needs the player's consent; the argument continues the initialisation.
    virtual common::IEvent<common::Action<>>& AdsTrackingConsentRequired() = 0;
    // An ad is about to be requested from the provider.
    virtual common::IEvent<>& OnAdRequested() = 0;
    // The provider reported an ad on screen.
    virtual common::IEvent<>& OnAdDisplayed() = 0;
    // The provider reported a failed load or a failed display.
    virtual common::IEvent<>& OnAdFailed() = 0;
    virtual bool IsNativeConsent() const = 0;
    virtual void Init(common::Action<> onComplete) = 0;
    // True once the provider reported its initialisation.
    virtual bool Initialized() const = 0;
    virtual void ShowAd(data::AdType adType, common::Action<> onComplete, common::Action<> onFail) = 0;
    // The showing strategy's verdict; asking may change the strategy's state.
    virtual bool NeedToShowAd(data::AdType adType) = 0;
};

} // namespace ov::businesslogic
