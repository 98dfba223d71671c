#pragma once

#include "data/enums/EnumRange.h"

#include <cstdint>
#include <string>

namespace ov::data {

// Unit shown next to an amount; its text is a localisation key (ValueExtensions).
enum class QuantityFormatTemplate : std::int32_t {
    NONE = 0,
    CUP = 1,
    SPOON = 2,
    ML = 3,
    GRAM = 4,
};

template <> struct EnumRange<QuantityFormatTemplate> {
    static constexpr QuantityFormatTemplate FIRST = QuantityFormatTemplate::NONE;
    static constexpr QuantityFormatTemplate LAST = QuantityFormatTemplate::GRAM;
};

// The enumerator's name ("NULL" for NULL_); a value outside the enumeration gives its number.
std::string ToString(QuantityFormatTemplate value);

} // namespace ov::data
