#pragma once

#include <cstdint>
#include <string>

namespace ov::data {

enum class MouseStatus : std::int32_t {
    NULL_ = 0,
    HOLD = 1,
    RELEASE = 2,
    CLICK_ON_UI = 3,
};

// The enumerator's name ("NULL" for NULL_); a value outside the enumeration gives its number.
std::string ToString(MouseStatus value);

} // namespace ov::data
