#pragma once

#include "ads/AdService.h"
#include "ads/mediation/MediationAdProvider.h"
#include "main/ads/TestAdNetwork.h"

#include <nlohmann/json.hpp>

namespace ov::main {

// The "ads" field of the automation state line: whether the service is initialised, per ad type whether it
// is loading, ready and how many retries its load has taken, and the type on screen.
class AdsState {
public:
    static nlohmann::ordered_json Describe(const ads::AdService& service,
                                           const ads::MediationAdProvider& provider,
                                           const TestAdNetwork& network);
};

} // namespace ov::main
