#pragma once

#include <cstdint>
#include <string>

namespace ov::data {

// Purchase results; each names a warning message.
enum class ErrorCode : std::int32_t {
    NULL_ = 0,
    UNDEFINED = 1,
    NOGOLD = 2,
    NOGARDENSPACE = 3,
};

// The enumerator's name ("NULL" for NULL_); a value outside the enumeration gives its number.
std::string ToString(ErrorCode value);

} // namespace ov::data
