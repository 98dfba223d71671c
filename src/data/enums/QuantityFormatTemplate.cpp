/*
 * Turns a quantity unit into the enumerator's name, which is not the localisation key shown to the
 * player.
 */
#include "data/enums/QuantityFormatTemplate.h"

namespace ov::data {

std::string ToString(QuantityFormatTemplate value) {
    switch (value) {
    case QuantityFormatTemplate::NONE:
        return "NONE";
    case QuantityFormatTemplate::CUP:
        return "CUP";
    case QuantityFormatTemplate::SPOON:
        return "SPOON";
    case QuantityFormatTemplate::ML:
        return "ML";
    case QuantityFormatTemplate::GRAM:
        return "GRAM";
    }
    // Here the empty value is NONE, so 0 gives "NONE"; 5 has no case and gives "5".
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace ov::data
