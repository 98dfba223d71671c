/*
 * Names the pointer states, with fixed 32-bit values.
 */
#pragma once

#include <cstdint>

namespace ov::main {

enum class MouseStatus : std::int32_t {
    // The underscore is needed because NULL is a standard macro.
    NULL_ = 0,
    HOLD = 1,
    RELEASE = 2,
    CLICK_ON_UI = 3,
};

} // namespace ov::main
