#pragma once

#include "ads/IAdProviderSettings.h"

#include <string>
#include <vector>

namespace ov::ads {

// The settings every ad provider reads: how often a failed load is retried, how long a load may take, the
// SDK key and the ad units per platform and application. The game's settings asset derives from it and fills
// the fields.
class BaseAdProviderSettingsSO : public virtual IAdProviderSettings {
public:
    static constexpr float DEFAULT_LOAD_TIMEOUT_SECONDS = 15.0f;

    int AdLoadingMaxRetry() const override { return adLoadingMaxRetry; }
    float LoadTimeoutSeconds() const override { return _loadTimeoutSeconds; }
    std::string SdkKey() const override { return sdkKey; }
    const std::vector<ApplicationAdUnits>& IosAdUnitSettings() const override { return iosAdUnitSettings; }
    const std::vector<ApplicationAdUnits>& AndroidAdUnitSettings() const override {
        return androidAdUnitSettings;
    }

protected:
    int adLoadingMaxRetry = 0;
    float _loadTimeoutSeconds = DEFAULT_LOAD_TIMEOUT_SECONDS;
    std::string sdkKey;
    std::vector<ApplicationAdUnits> iosAdUnitSettings;
    std::vector<ApplicationAdUnits> androidAdUnitSettings;
};

} // namespace ov::ads
