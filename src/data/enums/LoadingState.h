#pragma once

#include <cstdint>
#include <string>

namespace ov::data {

enum class LoadingState : std::int32_t {
    NULL_ = 0,
    LOADING = 1,
    READY = 2,
};

// The enumerator's name ("NULL" for NULL_); a value outside the enumeration gives its number.
std::string ToString(LoadingState value);

} // namespace ov::data
