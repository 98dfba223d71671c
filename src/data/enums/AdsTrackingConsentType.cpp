/*
 * Turns a consent value into text, its negative number included: -1 gives "NEGATIVE".
 */
#include "data/enums/AdsTrackingConsentType.h"

namespace ov::data {

std::string ToString(AdsTrackingConsentType value) {
    switch (value) {
    case AdsTrackingConsentType::NEGATIVE:
        return "NEGATIVE";
    case AdsTrackingConsentType::UNDECLARED:
        return "UNDECLARED";
    case AdsTrackingConsentType::POSITIVE:
        return "POSITIVE";
    }
    // A stored number may match no case; 2, for example, comes out as "2".
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace ov::data
