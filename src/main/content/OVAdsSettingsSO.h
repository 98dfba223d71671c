#pragma once

#include "ads/BaseAdProvider.h"
#include "ads/IAdShowingStrategy.h"
#include "ads/IOneShotTimer.h"
#include "ads/mediation/IAdNetwork.h"
#include "ads/mediation/MediationAdProviderSettingsSO.h"
#include "data/entity/IHaveAssetReference.h"
#include "main/content/AssetReference.h"

#include <memory>
#include <string>

namespace ov::main {

template <typename T> class FieldTable;

// How the game's own test ad network behaves: how long a load takes, how many loads bring an ad, how many
// ready ads fail to show, and how long an ad runs before it can be closed.
struct TestAdNetworkSettings {
    float latencySeconds = 1.0f;
    float fillRate = 1.0f;
    float failureRate = 0.0f;
    float adSeconds = 5.0f;
};

// The ads settings: the provider's retries, key and ad units, the ad-consent panel, the rewarded-gold
// numbers and the test network's behaviour.
class OVAdsSettingsSO : public ads::MediationAdProviderSettingsSO,
                        public data::IHaveAssetReference<AssetReference> {
public:
    // Above this many retries the delay in milliseconds no longer fits an int.
    static constexpr int MAX_AD_LOADING_RETRY = 21;
    // A second is the least a network needs; ten minutes is longer than any player waits.
    static constexpr float MIN_LOAD_TIMEOUT_SECONDS = 1.0f;
    static constexpr float MAX_LOAD_TIMEOUT_SECONDS = 600.0f;

    static const FieldTable<OVAdsSettingsSO>& Fields();

    explicit OVAdsSettingsSO(std::string assetName);

    // Every interstitial request but every second one is skipped.
    std::shared_ptr<ads::IAdShowingStrategy> GetAdStrategy() const;
    // REWARDED, then INTERSTITIAL, each with a new ad-type provider over the network.
    ads::AdTypeProviders GetAdProviders(const std::shared_ptr<ads::IAdNetwork>& network,
                                        const std::shared_ptr<ads::IOneShotTimerFactory>& timers) const;
    // The ad-consent panel, whatever is asked for.
    AssetReference GetAssetReference(data::AssetReferenceType assetReferenceType) const override;

    const AssetReference& ConsentPanel() const { return _consentPanel; }
    float GoldRewardedAdDelay() const { return _goldRewardedAdDelayInSeconds; }
    int RewardedGoldAmount() const { return _rewardedGoldAmount; }
    const TestAdNetworkSettings& TestAdNetwork() const { return _testAdNetwork; }
    const std::string& Name() const { return _name; }

private:
    std::string _name;
    AssetReference _consentPanel;
    float _goldRewardedAdDelayInSeconds = 0.0f;
    int _rewardedGoldAmount = 0;
    TestAdNetworkSettings _testAdNetwork;
};

} // namespace ov::main
