#pragma once

#include "ads/BaseAdProviderSettingsSO.h"

namespace ov::ads {

// The settings of the mediation provider; nothing beyond the base.
class MediationAdProviderSettingsSO : public BaseAdProviderSettingsSO {};

} // namespace ov::ads
