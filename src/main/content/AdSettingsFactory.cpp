/*
 * Keeps the ads settings that its getters read on every call, so it refuses to be built without
 * them.
 */
#include "main/content/AdSettingsFactory.h"

#include <stdexcept>
#include <utility>

namespace ov::main {

AdSettingsFactory::AdSettingsFactory(std::shared_ptr<OVAdsSettingsSO> adsSettings)
    : _adsSettings(std::move(adsSettings)) {
    if (_adsSettings == nullptr) {
        throw std::invalid_argument("AdSettingsFactory: the ads settings must be given");
    }
}

} // namespace ov::main
