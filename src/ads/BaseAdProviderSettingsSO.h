#pragma once

#include "ads/IAdProviderSettings.h"

#include <string>
#include <vector>

namespace ov::ads {

// The settings every ad provider reads: how often a failed load is retried, the SDK key and the ad units
// per platform and application. The game's settings asset derives from it and fills the fields.
class BaseAdProviderSettingsSO : public virtual IAdProviderSettings {
public:
    int AdLoadingMaxRetry() const override { return adLoadingMaxRetry; }
    std::string SdkKey() const override { return sdkKey; }
    const std::vector<ApplicationAdUnits>& IosAdUnitSettings() const override { return iosAdUnitSettings; }
    const std::vector<ApplicationAdUnits>& AndroidAdUnitSettings() const override {
        return androidAdUnitSettings;
    }

protected:
    int adLoadingMaxRetry = 0;
    std::string sdkKey;
    std::vector<ApplicationAdUnits> iosAdUnitSettings;
    std::vector<ApplicationAdUnits> androidAdUnitSettings;
};

} // namespace ov::ads
