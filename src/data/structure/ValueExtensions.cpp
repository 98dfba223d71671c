/*
 * Maps each named quantity unit to its localisation key through a switch that returns a value from
 * every case.
 */
#include "data/structure/ValueExtensions.h"

namespace ov::data {

std::optional<std::string> ValueExtensions::GetStringValue(QuantityFormatTemplate value) {
    switch (value) {
    case QuantityFormatTemplate::NONE:
        return "quantity.format.none";
    case QuantityFormatTemplate::CUP:
        return "quantity.format.cup";
    case QuantityFormatTemplate::SPOON:
        return "quantity.format.spoon";
    case QuantityFormatTemplate::ML:
        return "quantity.format.ml";
    case QuantityFormatTemplate::GRAM:
        return "quantity.format.gram";
    }
    // Reached only by a value outside the named units, such as an integer cast to the enumeration.
    return std::nullopt;
}

} // namespace ov::data
