#pragma once

#include "data/enums/EnumRange.h"

#include <cstdint>
#include <string>

namespace ov::data {

// The none value is 2, so a zero-initialised stage is CORE.
enum class GameStage : std::int32_t {
    CORE = 0,
    META = 1,
    NULL_ = 2,
};

template <> struct EnumRange<GameStage> {
    static constexpr GameStage FIRST = GameStage::CORE;
    static constexpr GameStage LAST = GameStage::NULL_;
};

// The enumerator's name ("NULL" for NULL_); a value outside the enumeration gives its number.
std::string ToString(GameStage value);

} // namespace ov::data
