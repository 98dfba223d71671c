#include "main/content/EmittingDelaySettingsSO.h"

#include <utility>

namespace ov::main {

EmittingDelaySettingsSO::EmittingDelaySettingsSO(std::string assetName) : _name(std::move(assetName)) {}

} // namespace ov::main
