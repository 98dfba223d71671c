#pragma once

#include "data/structure/OVDelaySetting.h"

#include <string>
#include <vector>

namespace ov::main {

template <typename T> class FieldTable;

// A bush's emission pacing: bands of collected berries, each with its crowd rules, in authored order.
class EmittingDelaySettingsSO {
public:
    // The fields content files give this asset.
    static const FieldTable<EmittingDelaySettingsSO>& Fields();

    explicit EmittingDelaySettingsSO(std::string assetName);

    const std::vector<data::OVDelaySetting>& DelaySettings() const { return _emittingDelaySettings; }
    const std::string& Name() const { return _name; }

private:
    std::string _name;
    std::vector<data::OVDelaySetting> _emittingDelaySettings;
};

} // namespace ov::main
