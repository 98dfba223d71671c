/*
 * Declares the provider that needs no ad network and takes its settings and ad-type providers
 * through the common base.
 */
#pragma once

#include "ads/BaseAdProvider.h"
#include "ads/BaseAdProviderSettingsSO.h"

namespace ov::ads {

// A provider that shows nothing: every request completes at once.
class DefaultAdProvider final : public BaseAdProvider<BaseAdProviderSettingsSO> {
public:
    DefaultAdProvider(std::shared_ptr<IAdProviderSettings> settings, AdTypeProviders adTypeProviders,
                      std::string applicationId = {});

    void Init(common::Action<> onComplete, data::AdsTrackingConsentType adsTrackingConsentType,
              bool isMuted) override;
    // The request has no failing path, so onFail is accepted for the interface and left uncalled.
    void ShowAd(data::AdType adType, common::Action<> onComplete, common::Action<> onFail) override;
    bool IsNativeAdsTrackingConsent() const override { return false; }
};

} // namespace ov::ads
