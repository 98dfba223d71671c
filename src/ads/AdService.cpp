/*
 * Takes an ad request past the strategy's ration, the player's tracking consent and the provider's
 * start before it is shown. ShowAd wraps a request that comes too early in a completion and passes
 * it to Init, which keeps it in _pending. OnConsentGiven feeds the kept completions back through
 * Init, and OnProviderInitialized runs them. The provider's own events are passed on to the
 * service's listeners without the ad type.
 */
#include "ads/AdService.h"

#include "businesslogic/debug/IDebugService.h"
#include "businesslogic/profile/IPlayerProfileService.h"
#include "common/locator/ILocator.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace ov::ads {

AdService::AdService(std::shared_ptr<common::ILocator> locator, std::shared_ptr<IAdProvider> adProvider,
                     std::shared_ptr<IAdShowingStrategy> adStrategy)
    : _adProvider(std::move(adProvider)), _adStrategy(std::move(adStrategy)), _locator(locator) {
    // Tests the members, because the parameters have been moved from by now.
    if (_adProvider == nullptr || _adStrategy == nullptr) {
        throw std::invalid_argument("AdService: a provider and a showing strategy must be given");
    }
    using AdAction = common::Action<data::AdType>;
    _adProvider->AdDisplayed().Add(AdAction::Bind(_adStrategy, &IAdShowingStrategy::OnAdShown));
    _adProvider->AdDisplayed().Add(AdAction::From(*this, [this](data::AdType) { _onAdDisplayed.Invoke(); }));
    // A failed load and a failed display end in the same event, so listeners cannot tell them
    // apart.
    _adProvider->AdLoadFailed().Add(AdAction::From(*this, [this](data::AdType) { _onAdFailed.Invoke(); }));
    _adProvider->AdDisplayFailed().Add(AdAction::From(*this, [this](data::AdType) { _onAdFailed.Invoke(); }));
}

void AdService::DebugLog(const std::string& message) const {
    // The locator is held weakly; once it is gone, messages are dropped.
    if (const auto locator = _locator.lock()) {
        locator->Get<businesslogic::IDebugService>()->Log(message);
    }
}

data::AdsTrackingConsentType AdService::AdsTrackingConsent() {
    // Only a declared consent is cached. UNDECLARED is read from the profile again on each call,
    // so a later answer is noticed.
    if (_adsTrackingConsent != data::AdsTrackingConsentType::UNDECLARED) {
        return _adsTrackingConsent;
    }
    const auto locator = _locator.lock();
    if (locator == nullptr) {
        return _adsTrackingConsent;
    }
    _adsTrackingConsent = locator->Get<businesslogic::IPlayerProfileService>()->AdsTrackingConsent();
    return _adsTrackingConsent;
}

void AdService::SetAdsTrackingConsent(data::AdsTrackingConsentType value) {
    if (const auto locator = _locator.lock()) {
        locator->Get<businesslogic::IPlayerProfileService>()->SetAdsTrackingConsent(value);
    }
}

bool AdService::IsMuted() const {
    // A lookup that throws must not stop Init, which evaluates this while calling the provider.
    try {
        const auto locator = _locator.lock();
        const auto profile = locator == nullptr
                                 ? nullptr
                                 : locator->Get<businesslogic::IPlayerProfileService>()->PlayerProfile();
        // The flag carries the music switch as it is, not its negation.
        return profile != nullptr && profile->MusicOn();
    } catch (const std::exception&) {
        return false;
    }
}

void AdService::Init(common::Action<> onComplete) {
    DebugLog("AdService:Init");
    if (_waitingForConsent || _initializing) {
        DebugLog("AdService:Init is running already, the request waits for it");
        _pending.push_back(std::move(onComplete));
        return;
    }
    if (AdsTrackingConsent() == data::AdsTrackingConsentType::UNDECLARED) {
        // Without anyone to ask, the request never completes.
        if (!_adsTrackingConsentRequired.Empty()) {
            // Flag and queue are set before the event, since a handler may answer at once.
            // Otherwise OnConsentGiven would find nothing queued, and the flag set afterwards
            // would block later requests.
            _waitingForConsent = true;
            _pending.push_back(std::move(onComplete));
            _adsTrackingConsentRequired.Invoke(common::Action<>::Bind(this, &AdService::OnConsentGiven));
        }
        return;
    }
    // Set before the call for the same reason: a provider that completes immediately clears the
    // flag in OnProviderInitialized.
    _initializing = true;
    _pending.push_back(std::move(onComplete));
    _adProvider->Init(common::Action<>::Bind(this, &AdService::OnProviderInitialized), AdsTrackingConsent(),
                      IsMuted());
}

std::vector<common::Action<>> AdService::TakePending() {
    // Empties the member before the caller loops, because Init may append to _pending during that
    // loop.
    std::vector<common::Action<>> pending = std::move(_pending);
    _pending.clear();
    return pending;
}

void AdService::OnConsentGiven() {
    // Cleared first, or Init would only queue the requests again.
    _waitingForConsent = false;
    // The first carries the initialisation on (or asks again if the consent is still undeclared); the others
    // queue behind it.
    for (common::Action<>& onComplete : TakePending()) {
        Init(std::move(onComplete));
    }
}

void AdService::OnProviderInitialized() {
    // Set before the completions run, so one that calls ShowAd goes straight to the provider.
    _initialized = true;
    _initializing = false;
    DebugLog("AdService:Init complete!");
    for (const common::Action<>& onComplete : TakePending()) {
        if (onComplete) {
            onComplete();
        }
    }
}

void AdService::ShowAd(data::AdType adType, common::Action<> onComplete, common::Action<> onFail) {
    // The strategy is asked once, on request; a queued ad is not checked again when it is finally
    // shown.
    if (!NeedToShowAd(adType)) {
        // A rationed request counts as completed.
        if (onComplete) {
            onComplete();
        }
        return;
    }
    _onAdRequested.Invoke();
    if (_initialized) {
        _adProvider->ShowAd(adType, std::move(onComplete), std::move(onFail));
        return;
    }
    Init(common::Action<>::From(
        *this, [this, adType, onComplete, onFail] { _adProvider->ShowAd(adType, onComplete, onFail); }));
}

bool AdService::NeedToShowAd(data::AdType adType) {
    return _adStrategy->NeedToShowAd(adType);
}

} // namespace ov::ads
