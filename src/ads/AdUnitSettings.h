#pragma once

#include "data/enums/AdType.h"

#include <string>
#include <vector>

namespace ov::ads {

// An ad unit issued by the ad network for one type of ad.
struct AdUnitSettings {
    data::AdType adType = data::AdType::REWARDED;
    std::string adUnitId;
};

// The ad units of one application, by its identifier (the package name).
struct ApplicationAdUnits {
    std::string applicationId;
    std::vector<AdUnitSettings> adUnits;
};

} // namespace ov::ads
