#pragma once

#include "ads/AdUnitSettings.h"

#include <string>
#include <vector>

namespace ov::ads {

class IAdProviderSettings {
public:
    virtual ~IAdProviderSettings() = default;
    virtual int AdLoadingMaxRetry() const = 0;
    // A load the network has not answered in this time ends as a failed one.
    virtual float LoadTimeoutSeconds() const = 0;
    virtual std::string SdkKey() const = 0;
    virtual const std::vector<ApplicationAdUnits>& IosAdUnitSettings() const = 0;
    virtual const std::vector<ApplicationAdUnits>& AndroidAdUnitSettings() const = 0;
};

} // namespace ov::ads
