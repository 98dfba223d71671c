#pragma once

#include "data/structure/OVDelaySetting.h"

#include <string>
#include <vector>

namespace ov::main {

// A bush's emission pacing: bands of collected berries, each with its crowd rules, in authored order.
class EmittingDelaySettingsSO {
public:
    explicit EmittingDelaySettingsSO(std::string assetName);

    const std::vector<data::OVDelaySetting>& DelaySettings() const { return _emittingDelaySettings; }
    const std::string& Name() const { return _name; }

private:
    friend class ContentLoader;

    std::string _name;
    std::vector<data::OVDelaySetting> _emittingDelaySettings;
};

} // namespace ov::main
