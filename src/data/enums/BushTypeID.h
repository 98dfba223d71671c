#pragma once

#include "data/enums/EnumRange.h"

#include <cstdint>
#include <string>

namespace ov::data {

// Part of a bush's identity, so the gaps in the numbers must stay.
enum class BushTypeID : std::int32_t {
    NULL_ = 0,
    BLUE0 = 1,
    CHERR = 2,
    CRAN0 = 3,
    RASP = 4,
    HIPPO = 5,
    BCURR = 6,
    BLACK = 7,
    STRAW = 8,
    BLUE1 = 10,
    CRAN1 = 30,
};

template <> struct EnumRange<BushTypeID> {
    static constexpr BushTypeID FIRST = BushTypeID::NULL_;
    static constexpr BushTypeID LAST = BushTypeID::CRAN1;
};

// The enumerator's name ("NULL" for NULL_); a value outside the enumeration gives its number.
std::string ToString(BushTypeID value);

} // namespace ov::data
