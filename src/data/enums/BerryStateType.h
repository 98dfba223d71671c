#pragma once

#include <cstdint>
#include <string>

namespace ov::data {

enum class BerryStateType : std::int32_t {
    NULL_ = 0,
    FLOWER = 1,
    READY = 2,
    ROTTEN = 3,
};

// The enumerator's name ("NULL" for NULL_); a value outside the enumeration gives its number.
std::string ToString(BerryStateType value);

} // namespace ov::data
