#pragma once

#include "common/locator/ILocator.h"
#include "data/entity/ITutorialEntity.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace ov::main {

// The tutorial's part of the state line: whether it is passed, the steps shown in this run, the step on
// screen and whether taps outside a cut-out hole are held back.
class TutorialAutomation {
public:
    static constexpr const char* STATE_KEY = "tutorial";

    static nlohmann::ordered_json DescribeState(const common::ILocator& appLocator,
                                                const std::shared_ptr<data::ITutorialEntity>& tutorial);
};

} // namespace ov::main
