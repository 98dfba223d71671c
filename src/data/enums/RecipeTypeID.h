#pragma once

#include <cstdint>
#include <string>

namespace ov::data {

// Names of recipe numbers; recipe content stores its number as a plain int.
enum class RecipeTypeID : std::int32_t {
    NULL_ = 0,
    REC01 = 1,
    REC02 = 2,
    REC03 = 3,
};

// The enumerator's name ("NULL" for NULL_); a value outside the enumeration gives its number.
std::string ToString(RecipeTypeID value);

} // namespace ov::data
