#pragma once

#include <cstdint>
#include <string>

namespace ov::data {

// Stored in the save file as its number.
enum class AdsTrackingConsentType : std::int32_t {
    NEGATIVE = -1,
    UNDECLARED = 0,
    POSITIVE = 1,
};

// The enumerator's name ("NULL" for NULL_); a value outside the enumeration gives its number.
std::string ToString(AdsTrackingConsentType value);

} // namespace ov::data
