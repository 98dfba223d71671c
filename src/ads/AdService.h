#pragma once

#include "ads/IAdProvider.h"
#include "ads/IAdShowingStrategy.h"
#include "businesslogic/ads/IAdService.h"
#include "common/event/Event.h"
#include "common/event/Receiver.h"

#include <memory>
#include <vector>

namespace ov::ads {

// Asks its strategy whether a request should show an ad, gets the player's tracking consent the first
// time, initialises the provider on first use and raises the events that drive the loading indicator.
// Requests made while the initialisation waits for the consent or for the provider are queued and carried
// out once, when it completes: the provider is initialised only once.
class AdService final : public businesslogic::IAdService, public common::Receiver {
public:
    // Looks up IPlayerProfileService and IDebugService when it needs them.
    AdService(std::shared_ptr<common::ILocator> locator, std::shared_ptr<IAdProvider> adProvider,
              std::shared_ptr<IAdShowingStrategy> adStrategy);

    data::AdsTrackingConsentType AdsTrackingConsent() override;
    void SetAdsTrackingConsent(data::AdsTrackingConsentType value) override;
    common::IEvent<common::Action<>>& AdsTrackingConsentRequired() override {
        return _adsTrackingConsentRequired;
    }
    common::IEvent<>& OnAdRequested() override { return _onAdRequested; }
    common::IEvent<>& OnAdDisplayed() override { return _onAdDisplayed; }
    common::IEvent<>& OnAdFailed() override { return _onAdFailed; }
    bool IsNativeConsent() const override { return false; }
    void Init(common::Action<> onComplete) override;
    bool Initialized() const override { return _initialized; }
    void ShowAd(data::AdType adType, common::Action<> onComplete, common::Action<> onFail) override;
    bool NeedToShowAd(data::AdType adType) override;

    // While the consent panel is open, and while the provider starts.
    bool WaitingForConsent() const { return _waitingForConsent; }
    bool Initializing() const { return _initializing; }

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    void DebugLog(const std::string& message) const;
    void OnConsentGiven();
    void OnProviderInitialized();
    // The network's muted flag is the profile's music switch as it stands (music on gives true); false
    // when the profile cannot be read.
    bool IsMuted() const;
    std::vector<common::Action<>> TakePending();

    common::Event<common::Action<>> _adsTrackingConsentRequired;
    common::Event<> _onAdRequested;
    common::Event<> _onAdDisplayed;
    common::Event<> _onAdFailed;
    bool _initialized = false;
    data::AdsTrackingConsentType _adsTrackingConsent = data::AdsTrackingConsentType::UNDECLARED;
    std::shared_ptr<IAdProvider> _adProvider;
    std::shared_ptr<IAdShowingStrategy> _adStrategy;
    std::weak_ptr<common::ILocator> _locator;
    bool _waitingForConsent = false;
    bool _initializing = false;
    // The completions of the requests that wait for the running initialisation.
    std::vector<common::Action<>> _pending;
};

} // namespace ov::ads
