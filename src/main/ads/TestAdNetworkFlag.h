#pragma once

#include "main/content/OVAdsSettingsSO.h"

#include <optional>
#include <string>

namespace ov::main {

// The command line's override of the test network for tests and bots: --ads fill=F,latency=S,fail=F, any of
// the three, in any order. fill is the share of loads that bring an ad and fail the share of ready ads that
// fail to show (both from 0 to 1); latency is how long a load takes, in seconds from 0 to 3600.
class TestAdNetworkFlag {
public:
    static constexpr const char* FLAG = "--ads";
    static constexpr const char* VALUE_NAME = "fill=F,latency=S,fail=F";
    static constexpr float MAX_LATENCY_SECONDS = 3600.0f;

    struct Override {
        std::optional<float> fillRate;
        std::optional<float> latencySeconds;
        std::optional<float> failureRate;
    };

    // The override, or the message saying what is wrong with the text.
    static std::optional<Override> Parse(const std::string& text, std::string* error = nullptr);
    // The content's settings with the given values in place of theirs.
    static TestAdNetworkSettings Apply(TestAdNetworkSettings settings, const Override& override);
};

} // namespace ov::main
