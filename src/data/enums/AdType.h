#pragma once

#include "data/enums/EnumRange.h"

#include <cstdint>
#include <string>

namespace ov::data {

enum class AdType : std::int32_t {
    STARTUP = 0,
    INTERSTITIAL = 1,
    REWARDED = 2,
    RESUMED = 3,
    REWARDED_INTERSTITIAL = 4,
};

template <> struct EnumRange<AdType> {
    static constexpr AdType FIRST = AdType::STARTUP;
    static constexpr AdType LAST = AdType::REWARDED_INTERSTITIAL;
};

// The enumerator's name ("NULL" for NULL_); a value outside the enumeration gives its number.
std::string ToString(AdType value);

} // namespace ov::data
