#pragma once

#include "data/enums/EnumRange.h"

#include <cstdint>
#include <string>

namespace ov::data {

enum class BerryStateType : std::int32_t {
    NULL_ = 0,
    FLOWER = 1,
    READY = 2,
    ROTTEN = 3,
};

template <> struct EnumRange<BerryStateType> {
    static constexpr BerryStateType FIRST = BerryStateType::NULL_;
    static constexpr BerryStateType LAST = BerryStateType::ROTTEN;
};

// The enumerator's name ("NULL" for NULL_); a value outside the enumeration gives its number.
std::string ToString(BerryStateType value);

} // namespace ov::data
