#pragma once

#include "businesslogic/ads/IAdSettingsFactory.h"
#include "main/content/OVAdsSettingsSO.h"

#include <memory>

namespace ov::main {

// Hands the rewarded-gold numbers of the ads settings to the rewarded-gold feature.
class AdSettingsFactory final : public businesslogic::IAdSettingsFactory {
public:
    explicit AdSettingsFactory(std::shared_ptr<OVAdsSettingsSO> adsSettings);

    int GetRewardedGoldAmount() const override { return _adsSettings->RewardedGoldAmount(); }
    float GetRewardedGoldDelay() const override { return _adsSettings->GoldRewardedAdDelay(); }

private:
    std::shared_ptr<OVAdsSettingsSO> _adsSettings;
};

} // namespace ov::main
