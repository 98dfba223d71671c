/*
 * Turns an ad type into text through a switch with one case per enumerator.
 */
#include "data/enums/AdType.h"

namespace ov::data {

std::string ToString(AdType value) {
    switch (value) {
    case AdType::STARTUP:
        return "STARTUP";
    case AdType::INTERSTITIAL:
        return "INTERSTITIAL";
    case AdType::REWARDED:
        return "REWARDED";
    case AdType::RESUMED:
        return "RESUMED";
    case AdType::REWARDED_INTERSTITIAL:
        return "REWARDED_INTERSTITIAL";
    }
    // Reached only by a number cast to the type without a matching case: 5 gives "5".
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace ov::data
