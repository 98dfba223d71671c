#pragma once

#include "ads/BaseAdProvider.h"
#include "ads/mediation/IAdNetwork.h"
#include "ads/mediation/MediationAdProviderSettingsSO.h"

#include <memory>

namespace ov::ads {

// The game's provider: starts the ad network with the player's consent and gives every ad type its own
// ad-type provider once the network is up.
class MediationAdProvider final : public BaseAdProvider<MediationAdProviderSettingsSO>,
                                  public common::Receiver {
public:
    MediationAdProvider(std::shared_ptr<IAdProviderSettings> settings, AdTypeProviders adTypeProviders,
                        std::shared_ptr<IAdNetwork> network, std::string applicationId);

    void Init(common::Action<> onComplete, data::AdsTrackingConsentType adsTrackingConsent,
              bool isMuted) override;
    void ShowAd(data::AdType adType, common::Action<> onComplete, common::Action<> onFail) override;
    bool IsNativeAdsTrackingConsent() const override { return false; }

    // The ad-type provider of that type; null without one.
    std::shared_ptr<IAdTypeProvider> FindAdTypeProvider(data::AdType adType) const;

private:
    void OnSdkInitialized(SdkConfiguration configuration);
    // The network's consent flags from the player's choice: undeclared sets neither.
    void AdsTrackingInitialization();

    std::shared_ptr<IAdNetwork> _network;
};

} // namespace ov::ads
