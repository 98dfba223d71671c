/*
 * Gives ad providers their common state and the arithmetic of load retries. Init only stores the
 * completion and the consent; the completion runs when a derived class calls CompleteInit. The
 * events are handed out by reference, so those who raise them and those who listen share one
 * object. The constructor guarantees non-null settings, and the retry and ad unit lookups rely on
 * that without checking.
 */
#pragma once

#include "ads/IAdProvider.h"
#include "ads/IAdTypeProvider.h"
#include "data/structure/OrderedMap.h"

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace ov::ads {

using AdTypeProviders = data::OrderedMap<data::AdType, std::shared_ptr<IAdTypeProvider>>;

// What every provider shares: its actions, its settings of the expected kind, one ad-type provider per ad
// type (fixed at construction, in insertion order) and the ad units of this application.
template <typename TAdProviderSettings> class BaseAdProvider : public IAdProvider {
public:
    // Settings of another kind throw std::bad_cast.
    BaseAdProvider(std::shared_ptr<IAdProviderSettings> settings, AdTypeProviders adTypeProviders,
                   std::string applicationId)
        : _settings(std::dynamic_pointer_cast<TAdProviderSettings>(settings)),
          _adTypeProviders(std::move(adTypeProviders)), _applicationId(std::move(applicationId)) {
        // The cast also gives null for null settings, so those are refused with the same
        // exception.
        if (_settings == nullptr) {
            throw std::bad_cast();
        }
    }

    AdAction& AdLoaded() override { return _adLoaded; }
    AdAction& AdLoadFailed() override { return _adLoadFailed; }
    AdAction& AdDisplayed() override { return _adDisplayed; }
    AdAction& AdDisplayFailed() override { return _adDisplayFailed; }
    AdAction& AdHidden() override { return _adHidden; }
    AdAction& AdRevenuePaid() override { return _adRevenuePaid; }
    AdAction& AdReceivedReward() override { return _adReceivedReward; }

    const IAdProviderSettings& Settings() const override { return *_settings; }
    data::AdsTrackingConsentType AdsTrackingConsent() const override { return _adsTrackingConsent; }

    // Does not run the completion and ignores the mute flag; a derived class that needs the flag
    // has to take it from its own override.
    void Init(common::Action<> onComplete, data::AdsTrackingConsentType adTrackingConsent,
              bool /*isMuted*/) override {
        _onComplete = std::move(onComplete);
        _adsTrackingConsent = adTrackingConsent;
    }

    // The delay is 1000 times two to the power of the attempt: attempt 1 gives 2000, attempt 2
    // gives 4000 and attempt 21 gives 2097152000. Attempt 22 would no longer fit an int, so from
    // there on the result is 0, meaning no delay. A negative attempt also gives 0, as the fraction
    // is cut off.
    int GetAdLoadingRetryDelay(int retryAttempt) const override {
        const double power = std::pow(2.0, retryAttempt);
        if (std::isinf(power) || power > static_cast<double>(std::numeric_limits<int>::max()) / 1000.0) {
            return 0;
        }
        return static_cast<int>(power) * 1000;
    }

    // Sums the delays of one full run of retries. Attempts count from 1, as BaseAdTypeProvider
    // raises its counter before asking for a delay. With a maximum of 3 this is 2000 + 4000 + 8000
    // = 14000; with a maximum of 0 it is 0.
    int GetMaxAdLoadingRetryDelay() const override {
        int total = 0;
        for (int attempt = 1; attempt <= _settings->AdLoadingMaxRetry(); ++attempt) {
            total += GetAdLoadingRetryDelay(attempt);
        }
        return total;
    }

    // The first unit of that type among the ad units of this application; empty without one.
    std::string GetAdUnitId(data::AdType adType) const {
        for (const ApplicationAdUnits& application : _settings->AndroidAdUnitSettings()) {
            if (application.applicationId != _applicationId) {
                continue;
            }
            for (const AdUnitSettings& unit : application.adUnits) {
                if (unit.adType == adType) {
                    return unit.adUnitId;
                }
            }
            // The first entry for this application decides: a second entry with the same
            // identifier is not searched, even when the first lacks the type.
            return {};
        }
        return {};
    }

    const AdTypeProviders& AdTypeProvidersMap() const { return _adTypeProviders; }

protected:
    const TAdProviderSettings& TypedSettings() const { return *_settings; }
    // Mutable access for derived classes; the public accessor gives the same map as read-only.
    AdTypeProviders& TypeProviders() { return _adTypeProviders; }
    // Runs the completion stored by Init, when there is one.
    void CompleteInit() const {
        // The completion stays stored, so each further call runs it again.
        if (_onComplete) {
            _onComplete();
        }
    }

private:
    AdAction _adLoaded;
    AdAction _adLoadFailed;
    AdAction _adDisplayed;
    AdAction _adDisplayFailed;
    AdAction _adHidden;
    AdAction _adRevenuePaid;
    AdAction _adReceivedReward;
    std::shared_ptr<TAdProviderSettings> _settings;
    AdTypeProviders _adTypeProviders;
    std::string _applicationId;
    common::Action<> _onComplete;
    data::AdsTrackingConsentType _adsTrackingConsent = data::AdsTrackingConsentType::UNDECLARED;
};

} // namespace ov::ads
